// The window's output history: every command that writes the output box keeps what it made, and
// what it replaces when that was never kept (an output edited by hand), in memory for the run.
// "Output History…" in the output box's menu and "History…" in the Game Preview open it; its
// Restore puts an entry back as one command, the output it replaces kept for Undo as Build It does.
#include "mainwindow/COlorMain.h"

#include "mainwindow/GamePreview.h"
#include "mainwindow/OutputHistoryWindow.h"
#include "mainwindow/UnitsOf.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QDateTime>

#include <string>

namespace mainwindow {
namespace {

std::int64_t now() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

void COlorMain::connectHistory() {
    auto* openHistoryAction = new QAction(tr("Output &History\u2026"), this);
    openHistoryAction->setObjectName(QStringLiteral("OutputHistoryAction"));
    Text2->addContextAction(openHistoryAction);
    connect(openHistoryAction, &QAction::triggered, this, &COlorMain::openHistory);
}

void COlorMain::keepReplacedOutput(const QString& replaced) {
    history_.keepReplaced(unitsOf(replaced), now());
}

// How an output was made is kept as the window words it, in the language in use.
void COlorMain::keepOutput(const QString& how, const QString& made) {
    history_.keep(std::u16string(unitsOf(made)), how.toStdString(), now());
    if (historyWindow_ != nullptr && historyWindow_->isVisible()) {
        historyWindow_->showHistory(history_);
    }
}

void COlorMain::openHistory() {
    if (historyWindow_ == nullptr) {
        historyWindow_ = new OutputHistoryWindow(this);
        connect(historyWindow_, &OutputHistoryWindow::restoreRequested, this,
                &COlorMain::restoreOutput);
    }
    // What the output box holds now is kept first, so that it is in the list to come back to.
    keepReplacedOutput(Text2->text());
    historyWindow_->showHistory(history_);
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

void COlorMain::restoreOutput(std::size_t index) {
    if (longWorkRunning() || index >= history_.entries().size()) {
        return;
    }
    const core::HistoryEntry& entry = history_.entries()[index];
    const QString restored = stringOf(entry.text);
    const QString how =
        tr("Restored: %1, %2")
            .arg(QString::fromStdString(entry.how),
                 QDateTime::fromMSecsSinceEpoch(entry.madeAt).toString(QStringLiteral("HH:mm:ss")));
    UndoSlot = Text2->text();
    keepReplacedOutput(UndoSlot);
    Text2->setText(restored);
    keepOutput(how, restored);
}

}  // namespace mainwindow
