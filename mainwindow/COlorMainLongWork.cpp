// The window's long work: a build, Compact or Fit of a text large enough to hold the event loop
// for a tenth of a second or more runs on a worker thread, on copies of the text and of what the
// window's controls held when the command was given. Meanwhile a progress bar and "Cancel" lie
// over the command row, the output box takes no edit, and the commands that write the output are
// refused. The result is laid into the output box a part per turn of the event loop and becomes
// one command, kept for Undo and in the history as the short path keeps it; Cancel leaves the
// output, the undo slots and the history as they were.
#include "mainwindow/COlorMain.h"

#include "editor/ColorControl.h"
#include "mainwindow/BuildString.h"
#include "mainwindow/UnitsOf.h"
#include "markup/Characters.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Button.h"
#include "toolkit/Handler.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextLanding.h"

#include <QProgressBar>
#include <QTimer>

#include <array>
#include <utility>

namespace mainwindow {
namespace {

// What a build reads of the window, taken when the command is given: the worker's build reads
// this copy, in the same order and as often as it reads the window.
class ReadWindow : public core::BuilderOwner {
public:
    ReadWindow(std::u16string caption, std::array<std::int16_t, 6> channels,
               std::u16string_view text)
        : caption_(std::move(caption)), channels_(channels), text_(text) {}

    std::u16string gradientCaption() const override { return caption_; }
    std::int16_t channel(core::Editor editor, core::Channel channel) const override {
        const std::size_t first = editor == core::Editor::Start ? 0 : 3;
        return channels_[first + static_cast<std::size_t>(channel)];
    }
    // The input cannot change under the worker, so it is counted once.
    std::int64_t inputLength() const override {
        if (!length_) {
            length_ = markup::characterCount(text_);
        }
        return *length_;
    }

private:
    std::u16string caption_;
    std::array<std::int16_t, 6> channels_;
    std::u16string_view text_;
    mutable std::optional<std::int64_t> length_;
};

std::array<std::int16_t, 6> channelsOf(const editor::ColorControl& start,
                                       const editor::ColorControl& end) {
    return {start.RGB_red(), start.RGB_green(), start.RGB_blue(),
            end.RGB_red(),   end.RGB_green(),   end.RGB_blue()};
}

}  // namespace

void COlorMain::createLongWorkControls() {
    longWork_ = new LongWork(this);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("LongWorkProgress"));
    progress_->setTextVisible(false);
    tk::nameForAccess(progress_, tr("Progress"));
    cancelButton_ = new tk::Button(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("LongWorkCancel"));
    // Over the commands that are refused meanwhile; Copy stays where it is, refused too.
    place(progress_, 240, 3600, 6015, 375);
    place(cancelButton_, 7200, 3600, 855, 375);
    progress_->hide();
    cancelButton_->hide();
    tk::connectHandler(cancelButton_, &tk::Button::Click, this, &COlorMain::cancelLongWork);
    connect(Text2, &tk::TextBox::Change, this, &COlorMain::outputChangedDuringLongWork);
}

bool COlorMain::longWorkRunning() const {
    return longWork_->running() || landing_.active;
}

bool COlorMain::isLongWork(qsizetype units, std::size_t weight) const {
    return static_cast<std::size_t>(units) >= longWorkFrom_ / weight;
}

std::size_t COlorMain::buildWeight(markup::CodeForm form) const {
    if (gradientCaption() != core::kGradientsOn) {
        return 1;
    }
    // A code for each character: "|cAARRGGBB" or "<font color='#RRGGBB'></font>".
    return form == markup::CodeForm::Classic ? 11 : 29;
}

void COlorMain::runLongWork(LongWork::Job job) {
    if (!longWork_->start(std::move(job))) {
        return;
    }
    Text2->setReadOnly(true);
    progress_->setRange(0, 0);
    progress_->show();
    progress_->raise();
    cancelButton_->show();
    cancelButton_->raise();
}

void COlorMain::buildLong(markup::CodeForm form, const QString& input,
                          const BuildArguments& arguments, bool append, bool keepsUndo,
                          const QString& how) {
    runLongWork([this, form, input, caption = gradientCaption(),
                 channels = channelsOf(*ColorControl1, *ColorControl2), a = arguments, append,
                 keepsUndo, how]() -> LongWork::Landing {
        const ReadWindow read(caption, channels, unitsOf(input));
        QString built = stringOfBuild(
            core::WindowBuild(form, read, unitsOf(input), a.red, a.blue, a.green, a.trans));
        std::vector<qsizetype> cuts = tk::landingCuts(built, kLandingPart);
        return [this, built = std::move(built), cuts = std::move(cuts), append, keepsUndo, how] {
            landOutput(built, cuts, append,
                       [this, built, append, keepsUndo, how](const QString& replaced) {
                           if (keepsUndo) {
                               UndoSlot = replaced;
                           }
                           keepReplacedOutput(replaced);
                           keepOutput(how, append ? replaced + built : built);
                       });
        };
    });
}

void COlorMain::landOutput(const QString& text, std::vector<qsizetype> cuts, bool append,
                           std::function<void(const QString& replaced)> done) {
    landing_ = OutputLanding{};
    landing_.active = true;
    landing_.number = ++landingNumber_;
    landing_.text = text;
    landing_.cuts = std::move(cuts);
    landing_.append = append;
    landing_.replaced = Text2->text();
    landing_.done = std::move(done);
    progress_->setRange(0, static_cast<int>(landing_.cuts.size()));
    progress_->setValue(0);
    progress_->show();
    cancelButton_->show();
    Text2->setReadOnly(true);
    landNextPart(landing_.number);
}

void COlorMain::landNextPart(std::uint64_t number) {
    if (!landing_.active || landing_.number != number) {
        return;
    }
    const qsizetype from = landing_.next == 0 ? 0 : landing_.cuts[landing_.next - 1];
    const qsizetype to = landing_.cuts[landing_.next];
    const QString part = landing_.text.sliced(from, to - from);
    landing_.writing = true;
    if (landing_.next == 0 && !landing_.append) {
        Text2->setText(part);
    } else {
        Text2->appendText(part);
    }
    landing_.writing = false;
    ++landing_.next;
    progress_->setValue(static_cast<int>(landing_.next));
    if (landing_.next < landing_.cuts.size()) {
        QTimer::singleShot(0, this, [this, number] { landNextPart(number); });
        return;
    }
    const std::function<void(const QString&)> done = std::move(landing_.done);
    const QString replaced = std::move(landing_.replaced);
    landing_ = OutputLanding{};
    endLongWork();
    // The preview follows the whole result first, as it follows a result set at once, and then
    // the command keeps it and says what it did.
    followOutput();
    done(replaced);
}

void COlorMain::cancelLongWork() {
    if (landing_.active) {
        const QString replaced = landing_.replaced;
        landing_ = OutputLanding{};
        landing_.writing = true;
        Text2->setText(replaced);
        landing_.writing = false;
    }
    longWork_->cancel();
    endLongWork();
}

void COlorMain::endLongWork() {
    if (longWorkRunning()) {
        return;
    }
    progress_->hide();
    cancelButton_->hide();
    Text2->setReadOnly(false);
}

// Another hand (the designer's Build, Map Strings) wrote the output while long work ran: its
// output stands, and the long work is given up, so that it lands on nothing it did not read.
void COlorMain::outputChangedDuringLongWork() {
    if (landing_.writing || !longWorkRunning()) {
        return;
    }
    landing_ = OutputLanding{};
    longWork_->cancel();
    endLongWork();
}

}  // namespace mainwindow
