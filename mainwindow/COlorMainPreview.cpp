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

#include <QAction>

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
        preview_ = new GamePreview(this);
        connect(preview_, &GamePreview::compactRequested, this, &COlorMain::compactOutput);
        connect(preview_, &GamePreview::fitRequested, this, &COlorMain::fitOutput);
        connect(preview_, &GamePreview::historyRequested, this, &COlorMain::openHistory);
    }
    preview_->showOutput(Text2->text());
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

// A hidden preview is brought up to date when it is opened again.
void COlorMain::followOutput() {
    if (preview_ != nullptr && preview_->isVisible()) {
        preview_->showOutput(Text2->text());
    }
}

void COlorMain::compactOutput() {
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    const QString compact = stringOf(markup::compactMarkup(unitsOf(UndoSlot)));
    Text2->setText(compact);
    keepOutput(tr("Compact"), compact);
}

// An output already within the budget, or one that cannot be made to fit, stays as it is and
// the undo slot with it.
void COlorMain::fitOutput(std::size_t maxBytes) {
    const markup::TextFit fit = markup::fitText(unitsOf(Text2->text()), maxBytes);
    if (!fit.fits) {
        preview_->showFitReport(tr("Does not fit: %1").arg(QString::fromStdString(fit.problem)));
        return;
    }
    const std::string report = markup::fitReport(fit.form, fit.tolerance, fit.bands,
                                                 fit.bytesBefore, fit.bytesAfter, maxBytes);
    if (fit.form != markup::FitForm::Classic) {
        UndoSlot = Text2->text();
        keepReplacedOutput(UndoSlot);
        const QString fitted = stringOf(fit.markup);
        Text2->setText(fitted);
        keepOutput(tr("Fit: %1").arg(QString::fromStdString(report)), fitted);
    }
    const QString shown = QString::fromStdString(report);
    preview_->showFitReport(
        fit.form == markup::FitForm::Classic ? shown + tr(", already within the budget") : shown);
}

void COlorMain::removeColourCodes() {
    Text1->replaceTextAsEdit(stringOf(markup::stripMarkup(unitsOf(Text1->text()))));
}

}  // namespace mainwindow
