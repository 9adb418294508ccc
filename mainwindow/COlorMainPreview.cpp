// The window's game preview and the commands beside the window's own: the preview follows every
// change of the output box; Compact rewrites the output and keeps the previous one for Undo, as
// Build It does, and so does Fit when it changes the output; Remove Colour Codes is one step of the
// input box's own undo; Build HTML is the keyboard's way to the click on the blank area.
#include "mainwindow/COlorMain.h"

#include "mainwindow/GamePreview.h"
#include "mainwindow/UnitsOf.h"
#include "markup/ByteBudget.h"
#include "markup/Reader.h"
#include "markup/Writers.h"
#include "toolkit/Handler.h"
#include "toolkit/TextBox.h"
#include "toolkit/TextEdits.h"
#include "toolkit/TextLanding.h"

#include <QAction>

#include <memory>
#include <utility>
#include <vector>

namespace mainwindow {

void COlorMain::connectPreview() {
    auto* openPreview = new QAction(tr("Game Preview"), this);
    openPreview->setObjectName(QStringLiteral("GamePreviewAction"));
    openPreview->setShortcut(Qt::Key_F2);
    openPreview->setShortcutContext(Qt::WindowShortcut);
    addAction(openPreview);
    Text2->addContextAction(openPreview);
    connect(openPreview, &QAction::triggered, this, &COlorMain::openGamePreview);

    auto* removeCodes = new QAction(tr("Remove Colour Codes"), this);
    removeCodes->setObjectName(QStringLiteral("RemoveColourCodesAction"));
    Text1->addContextAction(removeCodes);
    connect(removeCodes, &QAction::triggered, this, &COlorMain::removeColourCodes);

    auto* buildHtmlAction = new QAction(tr("Build HTML"), this);
    buildHtmlAction->setObjectName(QStringLiteral("BuildHtmlAction"));
    buildHtmlAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    buildHtmlAction->setShortcutContext(Qt::WindowShortcut);
    addAction(buildHtmlAction);
    Text2->addContextAction(buildHtmlAction);
    tk::connectHandler(buildHtmlAction, &QAction::triggered, this, &COlorMain::buildHtml);

    connect(Text2, &tk::TextBox::Change, this, &COlorMain::followOutput);
}

void COlorMain::openGamePreview() {
    if (preview_ == nullptr) {
        preview_ = new GamePreview(this, [this](qsizetype from, qsizetype to) {
            return tk::textBetween(Text2, from, to);
        });
        connect(preview_, &GamePreview::compactRequested, this, &COlorMain::compactOutput);
        connect(preview_, &GamePreview::fitRequested, this, &COlorMain::fitOutput);
        connect(preview_, &GamePreview::historyRequested, this, &COlorMain::openHistory);
        // A closed preview follows nothing, and the box then finds no place for an edit.
        connect(preview_, &GamePreview::hidden, this, [this] {
            disconnect(previewEdits_);
            previewEdits_ = {};
        });
    }
    // The open preview counts each edit as it is made, at the cost of the units around it. An
    // edit that closes a group of edits may be told after the box's Change, so the preview is
    // also shown once the event loop comes round; an edit shown already is not shown again.
    if (!previewEdits_) {
        previewEdits_ =
            tk::followEdits(Text2, this, [this](qsizetype at, qsizetype added, qsizetype length) {
                preview_->followEdit(at, added, length);
                QMetaObject::invokeMethod(this, &COlorMain::followOutput, Qt::QueuedConnection);
            });
    }
    preview_->showOutput(Text2->text().size());
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

// A hidden preview is brought up to date when it is opened again; a result laid into the output
// box in parts is shown once it is whole.
void COlorMain::followOutput() {
    if (landing_.active) {
        return;
    }
    if (preview_ != nullptr && preview_->isVisible()) {
        preview_->showEdits();
    }
}

// Units written for each unit of the output: Compact reads it and writes it about once, Fit may
// write up to eleven forms of it and reads each.
constexpr std::size_t kCompactWeight = 4;
constexpr std::size_t kFitWeight = 64;

void COlorMain::compactOutput() {
    if (longWorkRunning()) {
        return;
    }
    const QString output = Text2->text();
    if (isLongWork(output.size(), kCompactWeight)) {
        runLongWork([this, output]() -> LongWork::Landing {
            QString compact = stringOf(markup::compactMarkup(unitsOf(output)));
            std::vector<qsizetype> cuts = tk::landingCuts(compact, kLandingPart);
            return [this, compact = std::move(compact), cuts = std::move(cuts)] {
                landOutput(compact, cuts, false, [this, compact](const QString& replaced) {
                    UndoSlot = replaced;
                    keepReplacedOutput(UndoSlot);
                    keepOutput(tr("Compact"), compact);
                });
            };
        });
        return;
    }
    UndoSlot = output;
    keepReplacedOutput(UndoSlot);
    const QString compact = stringOf(markup::compactMarkup(unitsOf(UndoSlot)));
    Text2->setText(compact);
    keepOutput(tr("Compact"), compact);
}

// An output already within the budget, or one that cannot be made to fit, stays as it is and
// the undo slot with it.
void COlorMain::fitOutput(std::size_t maxBytes) {
    if (longWorkRunning()) {
        return;
    }
    const QString output = Text2->text();
    if (isLongWork(output.size(), kFitWeight)) {
        runLongWork([this, output, maxBytes]() -> LongWork::Landing {
            auto fit =
                std::make_shared<markup::TextFit>(markup::fitText(unitsOf(output), maxBytes));
            QString fitted = stringOf(fit->markup);
            std::vector<qsizetype> cuts = tk::landingCuts(fitted, kLandingPart);
            return [this, fit, fitted = std::move(fitted), cuts = std::move(cuts), maxBytes] {
                landFit(*fit, fitted, cuts, maxBytes);
            };
        });
        return;
    }
    const markup::TextFit fit = markup::fitText(unitsOf(output), maxBytes);
    landFit(fit, stringOf(fit.markup), {}, maxBytes);
}

// Lays a fitted output in (in parts, when cuts are given) and shows what Fit did.
void COlorMain::landFit(const markup::TextFit& fit, const QString& fitted,
                        std::vector<qsizetype> cuts, std::size_t maxBytes) {
    if (!fit.fits) {
        preview_->showFitReport(tr("Does not fit: %1").arg(QString::fromStdString(fit.problem)));
        return;
    }
    const QString report = QString::fromStdString(markup::fitReport(
        fit.form, fit.tolerance, fit.bands, fit.bytesBefore, fit.bytesAfter, maxBytes));
    if (fit.form == markup::FitForm::Classic) {
        preview_->showFitReport(report + tr(", already within the budget"));
        return;
    }
    if (cuts.empty()) {
        UndoSlot = Text2->text();
        keepReplacedOutput(UndoSlot);
        Text2->setText(fitted);
        keepOutput(tr("Fit: %1").arg(report), fitted);
        preview_->showFitReport(report);
        return;
    }
    landOutput(fitted, std::move(cuts), false, [this, fitted, report](const QString& replaced) {
        UndoSlot = replaced;
        keepReplacedOutput(UndoSlot);
        keepOutput(tr("Fit: %1").arg(report), fitted);
        preview_->showFitReport(report);
    });
}

void COlorMain::removeColourCodes() {
    Text1->replaceTextAsEdit(stringOf(markup::stripMarkup(unitsOf(Text1->text()))));
}

}  // namespace mainwindow
