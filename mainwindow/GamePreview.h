// The "Game Preview" window: the output as the game draws it, its size in characters and UTF-8
// bytes against the game's budgets, and a button that asks for the output in compact form. The
// main window owns it, feeds it every change of the output and runs the compact command.
#pragma once

#include "markup/ByteBudget.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

class QLabel;
class QPushButton;
class QScrollArea;

namespace mainwindow {

class GameCanvas;

class GamePreview : public QWidget {
    Q_OBJECT
public:
    // The most the preview draws of a long output: far more than the largest budget.
    static constexpr std::size_t kShownCharacters = 6000;
    static constexpr std::size_t kShownLines = 400;

    explicit GamePreview(QWidget* owner);

    void showOutput(const QString& output);

signals:
    // The user pressed "Compact".
    void compactRequested();

private:
    void showFigures(const QString& output);

    GameCanvas* canvas_;
    QScrollArea* scroller_;
    QLabel* figures_;
    QLabel* cutNote_;
    std::array<QLabel*, markup::kGameBudgets.size()> budgets_{};
    QPushButton* compact_;
};

}  // namespace mainwindow
