// The "Game Preview" window: the output as the game draws it, its size in characters and UTF-8
// bytes against the game's budgets (each with where its figure comes from), a button that asks
// for the output in compact form, one that asks for it fitted to a chosen budget, and one that
// cuts it into chat lines of that budget, listed with their sizes and copied one at a time. The
// main window owns it, feeds it every change of the output and runs the compact and fit commands.
// Escape closes it.
#pragma once

#include "markup/ByteBudget.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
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

    // Also clears the report of the last fit, which told about the output before.
    void showOutput(const QString& output);

    // What the last fit did, or why it changed nothing.
    void showFitReport(const QString& report);

signals:
    // The user pressed "Compact".
    void compactRequested();
    // The user pressed "Fit" with this budget.
    void fitRequested(std::size_t maxBytes);
    // The user pressed "History…".
    void historyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseBudget(int index);

    // The output cut into lines of the budget, listed; or why it cannot be.
    void splitIntoLines();
    // Puts the chosen line on the clipboard and chooses the next, so that the lines go out in
    // order one press after another.
    void copyLine();
    void showChosenLine();

    void showFigures(std::size_t characters, std::size_t bytes);

    GameCanvas* canvas_;
    QScrollArea* scroller_;
    QLabel* figures_;
    QLabel* cutNote_;
    std::array<QLabel*, markup::kGameBudgets.size()> budgets_{};
    QPushButton* compact_;
    QComboBox* fitBudget_;
    QSpinBox* fitBytes_;
    QPushButton* fit_;
    QLabel* fitReport_;
    QPushButton* split_;
    QLabel* linesReport_;
    QListWidget* lineList_;
    QPushButton* copyLine_;
    QPushButton* history_;
    // The output the lines were cut from, and the lines.
    QString output_;
    QStringList lines_;
};

}  // namespace mainwindow
