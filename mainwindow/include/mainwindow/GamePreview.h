// The "Game Preview" window: the output as the game draws it, its size in characters and UTF-8
// bytes against the game's budgets (each with where its figure comes from), a button that asks
// for the output in compact form, one that asks for it fitted to a chosen budget, and one that
// cuts it into chat lines of that budget, listed with their sizes and copied one at a time. The
// main window owns it, feeds it every change of the output and runs the compact and fit commands.
// Escape closes it.
#pragma once

#include "markup/ByteBudget.h"
#include "markup/TextFigures.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>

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

    // Units [from, to) of the output as it is now.
    using ReadOutput = std::function<QString(qsizetype from, qsizetype to)>;

    // The preview reads the output through `read`, and only the start of it that it draws, and
    // the units around each edit for its figures.
    GamePreview(QWidget* owner, ReadOutput read);

    // Counts the output of `length` units anew and shows it. Also clears the report of the last
    // fit, which told about the output before.
    void showOutput(qsizetype length);
    // The units [at, at + added) of the output stand where others stood, and it is now `length`
    // units long: the figures follow at the cost of the units around the edit, and the drawing
    // is read again at the next showEdits() if the edit reaches what it shows.
    void followEdit(qsizetype at, qsizetype added, qsizetype length);
    // Shows the output as the edits since it was last shown left it, as showOutput does; nothing
    // when it is shown as it is already.
    void showEdits();

    // What the last fit did, or why it changed nothing.
    void showFitReport(const QString& report);

signals:
    // The user pressed "Compact".
    void compactRequested();
    // The user pressed "Fit" with this budget.
    void fitRequested(std::size_t maxBytes);
    // The user pressed "History…".
    void historyRequested();
    // The preview was closed or hidden.
    void hidden();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void chooseBudget(int index);

    // The output cut into lines of the budget, listed; or why it cannot be.
    void splitIntoLines();
    // Puts the chosen line on the clipboard and chooses the next, so that the lines go out in
    // order one press after another.
    void copyLine();
    void showChosenLine();

    void showFigures(std::size_t characters, std::size_t bytes);
    // Reads the start of the output that the canvas draws, enough of it to draw what the whole
    // would, and hands it to the canvas.
    void drawOutput();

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
    ReadOutput read_;
    markup::FollowedTextFigures counted_;
    // The kind of markup the drawing was read as, and the unit from which on no edit changes it.
    markup::MarkupKind drawnKind_ = markup::MarkupKind::Game;
    std::size_t drawnUpTo_ = 0;
    bool drawingStale_ = true;
    // Edits followed since the output was last shown.
    bool unshown_ = true;
    // Whether the drawing leaves some of the output out, and the characters it shows.
    bool drawnCut_ = false;
    std::size_t drawnCharacters_ = 0;
    // The lines cut from the output.
    QStringList lines_;
};

}  // namespace mainwindow
