// The "Output History" window: every output of the run, newest first, with when and how it was
// made; the chosen one drawn as the game draws it, and "Restore" asks the main window to put it
// back in the output box. The main window owns the history and runs the restore.
#pragma once

#include "mainwindow/core/OutputHistory.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace mainwindow {

class GameCanvas;

class OutputHistoryWindow : public QWidget {
    Q_OBJECT
public:
    // The most of an entry the list names, in characters of its drawn text.
    static constexpr int kShownInList = 60;

    explicit OutputHistoryWindow(QWidget* owner);

    // Lists the history's entries anew; the newest is chosen.
    void showHistory(const core::OutputHistory& history);

signals:
    // The user asked for the entry at this index of the history (oldest first) to come back.
    void restoreRequested(std::size_t index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showChosen();
    void restoreChosen();

    const core::OutputHistory* history_ = nullptr;
    QListWidget* list_;
    GameCanvas* canvas_;
    QScrollArea* scroller_;
    QLabel* details_;
    QLabel* droppedNote_;
    QPushButton* restore_;
};

}  // namespace mainwindow
