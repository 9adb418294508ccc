/*
 * Lists a run's outputs newest first, draws the chosen one and asks by signal for it to be
 * restored. showHistory fills the list from a history; a change of row leads to showChosen, and
 * activating a row or pressing the button leads to restoreChosen. Both turn the row back into an
 * index into the history's entries. Only a pointer to the history is kept, so the history must
 * outlive its use here, and showHistory must run again after entries change or the rows no longer
 * match them.
 */
#include "mainwindow/OutputHistoryWindow.h"

#include "mainwindow/GameCanvas.h"
#include "mainwindow/GamePreview.h"
#include "mainwindow/UnitsOf.h"
#include "markup/Reader.h"
#include "toolkit/FocusRingFrame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mainwindow {
namespace {

QString timeOf(std::int64_t madeAt) {
    // The result is local time of day without a date, so outputs made on different days can carry
    // the same label.
    return QDateTime::fromMSecsSinceEpoch(madeAt).toString(QStringLiteral("HH:mm:ss"));
}

// The start of what the game draws of an entry, on one line.
QString drawnStart(const std::u16string& text) {
    const markup::DrawnText drawn =
        markup::readDrawnText(text, {OutputHistoryWindow::kShownInList, GamePreview::kShownLines});
    QString shown;
    for (std::size_t i = 0; i < drawn.lines.size(); ++i) {
        if (i > 0) {
            shown += QStringLiteral(" \u21B5 ");
        }
        // Runs are ranges into the source text, so whatever lies outside them is left out of the
        // row.
        for (const markup::DrawnRun& run : drawn.lines[i]) {
            shown += stringOf(std::u16string_view(text).substr(run.begin, run.length));
        }
    }
    return drawn.cut ? shown + QStringLiteral("\u2026") : shown;
}

// The history keeps the hand edit in its own words; the window's commands give theirs already
// translated.
QString shownHow(const std::string& how) {
    if (how == core::OutputHistory::kEditedByHand) {
        return QCoreApplication::translate("mainwindow::OutputHistoryWindow",
                                           "edited in the output box");
    }
    return QString::fromStdString(how);
}

}  // namespace

OutputHistoryWindow::OutputHistoryWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      list_(new QListWidget(this)),
      canvas_(new GameCanvas),
      scroller_(new QScrollArea(this)),
      details_(new QLabel(this)),
      droppedNote_(new QLabel(this)),
      restore_(new QPushButton(tr("&Restore"), this)) {
    setObjectName(QStringLiteral("OutputHistory"));
    setWindowTitle(tr("Output History"));
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    resize(560, 400);

    list_->setObjectName(QStringLiteral("HistoryList"));
    list_->setAccessibleName(tr("Outputs of this run"));
    list_->setAccessibleDescription(
        tr("Newest first; Enter puts the chosen one back in the output box"));
    list_->setToolTip(
        tr("Every output of this run, newest first; kept until the "
           "window closes, never saved"));
    scroller_->setObjectName(QStringLiteral("HistoryCanvasScroller"));
    // canvas_ was made without a parent; setWidget hands it to the scroller, which then owns and
    // deletes it.
    scroller_->setWidget(canvas_);
    // With the horizontal bar off, the canvas follows the width of the viewport and scrolls only
    // up and down.
    scroller_->setWidgetResizable(true);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setAccessibleName(tr("Chosen output as the game draws it"));
    details_->setObjectName(QStringLiteral("HistoryDetails"));
    droppedNote_->setObjectName(QStringLiteral("HistoryDroppedNote"));
    restore_->setObjectName(QStringLiteral("Restore"));
    restore_->setToolTip(
        tr("Puts the chosen output back in the output box; Undo brings back the one "
           "it replaces"));
    restore_->setAccessibleDescription(restore_->toolTip());

    // The style shows no focus on a list or on a scrolled area of its own: both get the ring.
    new tk::FocusRingFrame(list_);
    new tk::FocusRingFrame(scroller_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(details_, 1);
    buttons->addWidget(restore_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(list_, 1);
    column->addWidget(droppedNote_);
    column->addWidget(scroller_, 1);
    column->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, &OutputHistoryWindow::showChosen);
    connect(list_, &QListWidget::itemActivated, this, &OutputHistoryWindow::restoreChosen);
    connect(restore_, &QPushButton::clicked, this, &OutputHistoryWindow::restoreChosen);
}

void OutputHistoryWindow::showHistory(const core::OutputHistory& history) {
    // The pointer is set before the list is touched, because a change of current row calls
    // showChosen, which reads through it.
    history_ = &history;
    list_->clear();
    const auto& entries = history.entries();
    // Entries are stored oldest first, so walking them backwards puts the newest in row 0.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // All three strings go into one arg call, which fills the places in a single pass. In
        // chained calls, a "%1" inside an output's own text would be taken for a place to fill.
        list_->addItem(
            QStringLiteral("%1  %2  \u2014  %3")
                .arg(timeOf(entry->madeAt), shownHow(entry->how), drawnStart(entry->text)));
    }
    droppedNote_->setVisible(history.dropped() > 0);
    droppedNote_->setText(tr("%1 older outputs were let go to keep the history within 128 MB")
                              .arg(history.dropped()));
    if (list_->count() > 0) {
        list_->setCurrentRow(0);
    }
    // The signal from setCurrentRow does not cover an empty list, where no row becomes current;
    // this call clears the canvas and the details then.
    showChosen();
}

void OutputHistoryWindow::showChosen() {
    const int row = list_->currentRow();
    restore_->setEnabled(row >= 0);
    if (history_ == nullptr || row < 0) {
        // Reading an empty text gives the canvas something valid to draw, which wipes the output
        // shown before.
        canvas_->showDrawnText(QString(), markup::readDrawnText(std::u16string_view(), {1, 1}));
        details_->setText(list_->count() == 0 ? tr("No output yet") : QString());
        return;
    }
    const auto& entries = history_->entries();
    // Row 0 is the last entry: with 5 entries, row 0 gives index 4 and row 4 gives index 0. The
    // row must be below the entry count, or the unsigned subtraction wraps round.
    const core::HistoryEntry& entry = entries[entries.size() - 1 - static_cast<std::size_t>(row)];
    const QString text = stringOf(entry.text);
    const markup::DrawnText drawn = markup::readDrawnText(
        entry.text, {GamePreview::kShownCharacters, GamePreview::kShownLines});
    canvas_->showDrawnText(text, drawn);
    details_->setText(tr("%1, %2: %3 characters, %4 UTF-8 bytes")
                          .arg(timeOf(entry.madeAt), shownHow(entry.how))
                          .arg(drawn.textCharacters)
                          .arg(drawn.textBytes));
}

// Emits the entry's index counted from the oldest, not the row, using the same reversal as
// showChosen. Without a history or a chosen row it does nothing.
void OutputHistoryWindow::restoreChosen() {
    const int row = list_->currentRow();
    if (history_ == nullptr || row < 0) {
        return;
    }
    emit restoreRequested(history_->entries().size() - 1 - static_cast<std::size_t>(row));
}

// A plain QWidget, unlike a dialog, does not close on Escape by itself.
void OutputHistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace mainwindow
