// The program's one window: an input box, two colour editors and a transparency slider feed the
// markup builders, whose result lands in the output box; buttons undo, redo, clear and copy it.
// The window answers the builders' reads (gradient switch, editor channels, input length).
#pragma once

#include "mainwindow/LongWork.h"
#include "mainwindow/core/OutputHistory.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/GradientDesign.h"
#include "markup/ScriptLiteral.h"
#include "toolkit/Form.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QProgressBar;

namespace editor {
class ColorControl;
}

namespace markup {
struct TextFit;
}

namespace tk {
class Button;
class Label;
class ScrollBar;
class TextBox;
}  // namespace tk

namespace mainwindow {

class GamePreview;
class GradientDesigner;
class MapStringsWindow;
class OutputHistoryWindow;

class COlorMain : public tk::Form, public core::BuilderOwner {
    Q_OBJECT
public:
    explicit COlorMain(QWidget* parent = nullptr);

    // Red, blue, green are stored channel values (byte + 1) in that order; trans is the alpha
    // index. The result is the markup; nothing in the window changes.
    QString builtIT(const QString& text, std::int16_t Red, std::int16_t blue, std::int16_t green,
                    std::int16_t trans) const;
    // The same colouring as HTML font tags; trans is taken and never read.
    QString builtIThtml(const QString& text, std::int16_t Red, std::int16_t blue,
                        std::int16_t green, std::int16_t trans) const;

    // The one saved output each way: Build It, Add To and Redo fill UndoSlot, Undo fills RedoSlot.
    const QString& undoSlot() const { return UndoSlot; }
    const QString& redoSlot() const { return RedoSlot; }

    // Every output of the run, with when and how it was made.
    const core::OutputHistory& outputHistory() const { return history_; }

    // Work from this many units on runs beside the event loop (see COlorMainLongWork.cpp); the
    // units are the text's, weighed by how much a command writes or reads for each.
    void setLongWorkFrom(std::size_t units) { longWorkFrom_ = units; }
    // True while long work runs or its result is still being laid into the output box.
    bool longWorkRunning() const;

private:
    std::u16string gradientCaption() const override;
    std::int16_t channel(core::Editor which, core::Channel channel) const override;
    std::int64_t inputLength() const override;

    void createControls();
    void nameForAccess();
    void placeControls();
    void connectCommands();
    void describeControls();

    // The commands, one per control event.
    void buildIt();
    void addTo();
    void undo();
    void redo();
    void toggleGradients();
    void syncStartToEnd();
    void syncEndToStart();
    void clearOutput();
    void copyOutput();
    void showTransparency();
    void buildHtml();

    // The game preview and the commands that live beside the window's own: F2 and the output
    // box's menu open the preview, the input box's menu takes the colour codes out of the input.
    void connectPreview();
    void openGamePreview();
    void followOutput();
    void compactOutput();
    void fitOutput(std::size_t maxBytes);
    void landFit(const markup::TextFit& fit, const QString& fitted, std::vector<qsizetype> cuts,
                 std::size_t maxBytes);
    void removeColourCodes();

    // The Gradient Designer: F3 and the output box's menu open it; its Build and Add are
    // commands like Build It and Add To, and it starts from the editors' colours.
    void connectDesigner();
    void openDesigner();
    // The designer, made (hidden) when it was never opened.
    GradientDesigner* madeDesigner();
    QString designBuilt(const markup::GradientDesign& design) const;
    void designerBuild(const markup::GradientDesign& design);
    void designerAdd(const markup::GradientDesign& design);
    void designerFromEditors();

    // The output history: each command that writes the output keeps what it replaces when no
    // entry holds it yet (an output edited by hand) and then what it made; the output box's menu
    // and the Game Preview open the history, whose Restore is a command like Build It.
    void connectHistory();
    void keepReplacedOutput(const QString& replaced);
    void keepOutput(const QString& how, const QString& made);
    void openHistory();
    void restoreOutput(std::size_t index);

    // Map Strings: F4 and the output box's menu open it.
    void connectMapStrings();
    void openMapStrings();
    void closeEvent(QCloseEvent* event) override;

    // The output box's menu copies the output as a JASS or Lua string expression.
    void connectLiterals();
    void copyAsLiteral(markup::ScriptLanguage language);

    // Long work: a progress bar and Cancel over the command row while it runs, the output box
    // read-only and the commands that write the output refused meanwhile.
    void createLongWorkControls();
    bool isLongWork(qsizetype units, std::size_t weight) const;
    // Starts the job beside the event loop; what it returns lands through landOutput.
    void runLongWork(LongWork::Job job);
    // Lays `text` into the output box a part per turn of the event loop (`cuts` are the parts'
    // ends, from tk::landingCuts), replacing or appending to what it holds; then `done` runs.
    void landOutput(const QString& text, std::vector<qsizetype> cuts, bool append,
                    std::function<void(const QString& replaced)> done);
    void landNextPart(std::uint64_t number);
    void cancelLongWork();
    void endLongWork();
    void outputChangedDuringLongWork();
    // The weight of a build: units of output for each unit of input.
    std::size_t buildWeight(markup::CodeForm form) const;

    // The alpha index for the slider's current position.
    std::int16_t transparencyIndex() const;

    // What Build It, Add To and the HTML build pass after the text, read in this order: the start
    // colour's red, blue and green, then the slider's position.
    struct BuildArguments {
        std::int16_t red;
        std::int16_t blue;
        std::int16_t green;
        std::int16_t trans;
    };
    BuildArguments buildArguments() const;
    // Build It, Add To and the HTML build of a long input: the window's reads are taken now, the
    // build runs on copies of them; keepsUndo fills UndoSlot with the output it replaces.
    void buildLong(markup::CodeForm form, const QString& input, const BuildArguments& arguments,
                   bool append, bool keepsUndo, const QString& how);

    tk::Label* Label1 = nullptr;
    tk::Label* Label2 = nullptr;
    editor::ColorControl* ColorControl1 = nullptr;
    tk::Label* Label3 = nullptr;
    tk::TextBox* Text1 = nullptr;
    tk::Button* Command1 = nullptr;
    tk::TextBox* Text2 = nullptr;
    tk::Button* Command2 = nullptr;
    tk::Button* Command3 = nullptr;
    tk::Button* Command4 = nullptr;
    tk::Button* Command5 = nullptr;
    editor::ColorControl* ColorControl2 = nullptr;
    tk::ScrollBar* HScroll2 = nullptr;
    tk::TextBox* Text3 = nullptr;
    tk::Button* Command6 = nullptr;
    tk::Button* Command7 = nullptr;
    tk::Button* Command8 = nullptr;
    tk::Button* Command9 = nullptr;
    tk::Label* Label4 = nullptr;

    QString UndoSlot;
    QString RedoSlot;
    // While a builder runs, Text1's length is counted once: the builder asks for it once per
    // channel and once more, and Text1 cannot change meanwhile.
    mutable bool building_ = false;
    mutable std::optional<std::int64_t> inputLengthOfBuild_;

    // Made when first opened.
    GamePreview* preview_ = nullptr;
    // The output box's edits told to the preview while it is open.
    QMetaObject::Connection previewEdits_;
    GradientDesigner* designer_ = nullptr;
    OutputHistoryWindow* historyWindow_ = nullptr;
    MapStringsWindow* mapStrings_ = nullptr;

    core::OutputHistory history_;

    // Long work and the landing of its result.
    static constexpr std::size_t kLongWorkFrom = 16'000'000;
    // About this many units are laid into the output box in one turn of the event loop, a few
    // milliseconds of the document's work.
    static constexpr qsizetype kLandingPart = 1 << 19;
    std::size_t longWorkFrom_ = kLongWorkFrom;
    LongWork* longWork_ = nullptr;
    QProgressBar* progress_ = nullptr;
    tk::Button* cancelButton_ = nullptr;
    struct OutputLanding {
        bool active = false;
        std::uint64_t number = 0;
        // The output box is written by the landing itself, not by another hand.
        bool writing = false;
        QString text;
        std::vector<qsizetype> cuts;
        std::size_t next = 0;
        bool append = false;
        QString replaced;
        std::function<void(const QString& replaced)> done;
    };
    OutputLanding landing_;
    std::uint64_t landingNumber_ = 0;
};

}  // namespace mainwindow
