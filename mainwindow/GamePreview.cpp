#include "mainwindow/GamePreview.h"

#include "mainwindow/GameCanvas.h"
#include "mainwindow/UnitsOf.h"
#include "markup/Characters.h"
#include "markup/ChatLines.h"
#include "markup/Reader.h"
#include "toolkit/FocusRingFrame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace mainwindow {
namespace {

// Paired with kGameBudgets by index, like the two tables below. The array's size follows the
// budgets, but a missing entry would compile and become a null pointer, so a new budget needs an
// entry in each table.
constexpr std::array<const char*, markup::kGameBudgets.size()> kBudgetObjectNames{
    "ChatLineBudget", "LobbyChatBudget", "ObjectDataBudget", "ScriptStringBudget"};

// Where each budget's figure comes from, in the order of kGameBudgets, in lines short enough for a
// tooltip beside the preview. A figure nobody has traced to a source is marked unverified rather
// than stated as fact.
constexpr std::array<const char*, markup::kGameBudgets.size()> kBudgetSources{
    QT_TRANSLATE_NOOP(
        "mainwindow::GamePreview",
        "Unverified: no source is known for 127 bytes,\nnor the game version it held in.\nA chat "
        "line longer than that may be cut."),
    QT_TRANSLATE_NOOP("mainwindow::GamePreview",
                      "A lobby sender over 254 bytes is kicked:\nthe public gowarcraft3 library,\n"
                      "network/lobby/lobby.go."),
    QT_TRANSLATE_NOOP(
        "mainwindow::GamePreview",
        "A string of the map's object data (names, tooltips, descriptions)\nover 1023 bytes "
        "crashes "
        "the game when a saved game is loaded;\nmap makers' reports, game version not recorded.\nA "
        "building's extended tooltip itself holds 8191 characters\n(seen in 1.32.10), but a map "
        "that "
        "may be saved keeps to 1023."),
    QT_TRANSLATE_NOOP(
        "mainwindow::GamePreview",
        "A string in the map's script holds about 4096 characters;\nmap makers' reports, game "
        "version not recorded."),
};
// The budgets' names and the chat budget's source as the window shows them: translated by their
// English text, which the byte budgets hold.
constexpr std::array kBudgetTexts{
    QT_TRANSLATE_NOOP("mainwindow::GamePreview", "chat line"),
    QT_TRANSLATE_NOOP("mainwindow::GamePreview", "lobby chat"),
    QT_TRANSLATE_NOOP("mainwindow::GamePreview", "object data string"),
    QT_TRANSLATE_NOOP("mainwindow::GamePreview", "script string"),
    QT_TRANSLATE_NOOP("mainwindow::GamePreview", "Battle.net chat"),
    QT_TRANSLATE_NOOP("mainwindow::GamePreview",
                      "224 bytes with the terminating NUL, the public protocol documentation of "
                      "packet 0x0E"),
};

QString shownBudgetText(std::u16string_view english) {
    const QByteArray key = stringOf(english).toUtf8();
    for (const char* text : kBudgetTexts) {
        if (key == text) {
            return QCoreApplication::translate("mainwindow::GamePreview", text);
        }
    }
    return stringOf(english);
}

constexpr std::array<bool, markup::kGameBudgets.size()> kBudgetVerified{false, true, true, true};

// The budget list holds the game's budgets, then the Battle.net chat line, then "bytes typed".
using markup::kBattleNetChat;
constexpr std::size_t kBattleNetIndex = markup::kGameBudgets.size();

constexpr QColor kOverColour{176, 0, 0};
constexpr QColor kWithinColour{0, 96, 0};

QString budgetCaption(const markup::GameBudget& budget, bool verified, std::size_t bytes,
                      bool exceeded) {
    const QString name = shownBudgetText(budget.name);
    const QString limit =
        verified
            ? QCoreApplication::translate("mainwindow::GamePreview", "%1 bytes").arg(budget.bytes)
            : QCoreApplication::translate("mainwindow::GamePreview", "%1 bytes, unverified")
                  .arg(budget.bytes);
    if (exceeded) {
        return QStringLiteral("\u2717 ") +
               QCoreApplication::translate("mainwindow::GamePreview", "%1 (%2): %3 over")
                   .arg(name, limit)
                   .arg(bytes - budget.bytes);
    }
    return QStringLiteral("\u2713 %1 (%2)").arg(name, limit);
}

}  // namespace

GamePreview::GamePreview(QWidget* owner, ReadOutput read)
    : QWidget(owner, Qt::Window),
      canvas_(new GameCanvas),
      scroller_(new QScrollArea(this)),
      figures_(new QLabel(this)),
      cutNote_(new QLabel(this)),
      compact_(new QPushButton(tr("Compact"), this)),
      fitBudget_(new QComboBox(this)),
      fitBytes_(new QSpinBox(this)),
      fit_(new QPushButton(tr("Fit"), this)),
      fitReport_(new QLabel(this)),
      split_(new QPushButton(tr("Split into lines"), this)),
      linesReport_(new QLabel(this)),
      lineList_(new QListWidget(this)),
      copyLine_(new QPushButton(this)),
      history_(new QPushButton(tr("History\u2026"), this)),
      read_(std::move(read)) {
    setObjectName(QStringLiteral("GamePreview"));
    setWindowTitle(tr("Game Preview"));
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    resize(560, 340);

    scroller_->setObjectName(QStringLiteral("GameCanvasScroller"));
    scroller_->setWidget(canvas_);
    scroller_->setWidgetResizable(true);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setAccessibleName(tr("Game text"));
    scroller_->setAccessibleDescription(
        tr("The output as the game draws it; the arrow keys scroll it"));
    // The style marks no focused scroll area, and the arrow keys that scroll it need the focus.
    new tk::FocusRingFrame(scroller_);
    figures_->setObjectName(QStringLiteral("Figures"));
    cutNote_->setObjectName(QStringLiteral("CutNote"));
    compact_->setObjectName(QStringLiteral("Compact"));
    scroller_->setToolTip(tr("The output as the game draws it"));
    figures_->setToolTip(tr("The output's length; the game counts UTF-8 bytes"));

    fitBudget_->setObjectName(QStringLiteral("FitBudget"));
    for (std::size_t i = 0; i < markup::kGameBudgets.size(); ++i) {
        fitBudget_->addItem(shownBudgetText(markup::kGameBudgets[i].name));
        fitBudget_->setItemData(static_cast<int>(i), tr(kBudgetSources[i]), Qt::ToolTipRole);
    }
    // The chat budget of the Battle.net protocol, which no figure of the preview counts against.
    fitBudget_->addItem(shownBudgetText(kBattleNetChat.name));
    fitBudget_->setItemData(static_cast<int>(kBattleNetIndex),
                            tr("%1 bytes of one line,\n%2")
                                .arg(kBattleNetChat.bytes)
                                .arg(shownBudgetText(kBattleNetChat.source)
                                         .replace(QStringLiteral(", "), QStringLiteral(",\n"))),
                            Qt::ToolTipRole);
    fitBudget_->addItem(tr("bytes typed"));
    fitBudget_->setToolTip(tr("The budget Fit makes the output fit"));
    fitBudget_->setAccessibleName(tr("Budget to fit"));
    // The list that pops up is an object of its own to a screen reader, which reads its name.
    fitBudget_->view()->setAccessibleName(tr("Budgets"));
    fitBytes_->setObjectName(QStringLiteral("FitBytes"));
    fitBytes_->setRange(1, 1 << 24);
    fitBytes_->setSuffix(tr(" bytes"));
    fitBytes_->setToolTip(
        tr("The budget in UTF-8 bytes; typing a number here "
           "chooses \"bytes typed\""));
    fitBytes_->setAccessibleName(tr("Budget in bytes"));
    fit_->setObjectName(QStringLiteral("Fit"));
    fitReport_->setObjectName(QStringLiteral("FitReport"));
    fitReport_->setWordWrap(true);
    fitReport_->setToolTip(tr("What the last Fit did"));
    history_->setObjectName(QStringLiteral("History"));
    history_->setToolTip(tr("Every output of this run, to bring one back"));

    split_->setObjectName(QStringLiteral("SplitLines"));
    split_->setToolTip(
        tr("Cuts the output into chat lines within the budget, each opening\nwith "
           "the colour in force; a line breaks after a space"));
    linesReport_->setObjectName(QStringLiteral("LinesReport"));
    lineList_->setObjectName(QStringLiteral("ChatLines"));
    lineList_->setAccessibleName(tr("Chat lines"));
    lineList_->setToolTip(tr("The chat lines with their sizes"));
    lineList_->setMaximumHeight(fontMetrics().height() * 8);
    copyLine_->setObjectName(QStringLiteral("CopyLine"));
    // F8 copies at once, where a button's own shortcut would click it a moment later.
    auto* copyAndNext = new QAction(tr("Copy line and choose the next"), this);
    copyAndNext->setShortcut(Qt::Key_F8);
    copyAndNext->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAndNext);
    connect(copyAndNext, &QAction::triggered, this, &GamePreview::copyLine);
    copyLine_->setToolTip(tr("Copies the chosen line and chooses the next (F8)"));

    auto* budgetGrid = new QGridLayout;
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        budgets_[i] = new QLabel(this);
        budgets_[i]->setObjectName(QString::fromLatin1(kBudgetObjectNames[i]));
        budgets_[i]->setToolTip(tr(kBudgetSources[i]));
        budgetGrid->addWidget(budgets_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }

    auto* figuresRow = new QHBoxLayout;
    figuresRow->addWidget(figures_, 1);
    figuresRow->addWidget(compact_);

    auto* fitRow = new QHBoxLayout;
    fitRow->addWidget(fitBudget_);
    fitRow->addWidget(fitBytes_);
    fitRow->addWidget(fit_);
    fitRow->addWidget(split_);
    fitRow->addStretch(1);
    fitRow->addWidget(history_);

    auto* linesRow = new QHBoxLayout;
    linesRow->addWidget(linesReport_, 1);
    linesRow->addWidget(copyLine_);

    auto* column = new QVBoxLayout(this);
    column->addWidget(scroller_, 1);
    column->addWidget(cutNote_);
    column->addLayout(figuresRow);
    column->addLayout(budgetGrid);
    column->addLayout(fitRow);
    column->addWidget(fitReport_);
    column->addLayout(linesRow);
    column->addWidget(lineList_);

    connect(compact_, &QPushButton::clicked, this, &GamePreview::compactRequested);
    connect(history_, &QPushButton::clicked, this, &GamePreview::historyRequested);
    connect(fitBudget_, &QComboBox::currentIndexChanged, this, &GamePreview::chooseBudget);
    connect(fitBytes_, &QSpinBox::valueChanged, this, [this] {
        const QSignalBlocker quiet(fitBudget_);
        fitBudget_->setCurrentIndex(static_cast<int>(kBattleNetIndex + 1));
    });
    connect(fit_, &QPushButton::clicked, this,
            [this] { emit fitRequested(static_cast<std::size_t>(fitBytes_->value())); });
    connect(split_, &QPushButton::clicked, this, &GamePreview::splitIntoLines);
    connect(copyLine_, &QPushButton::clicked, this, &GamePreview::copyLine);
    connect(lineList_, &QListWidget::currentRowChanged, this, &GamePreview::showChosenLine);
    chooseBudget(0);
    lineList_->hide();
    showChosenLine();
    showOutput(0);
}

void GamePreview::splitIntoLines() {
    const std::size_t budget = static_cast<std::size_t>(fitBytes_->value());
    const qsizetype length = static_cast<qsizetype>(counted_.figures().units);
    const QString output = length > 0 ? read_(0, length) : QString();
    const markup::ChatLines split = markup::splitIntoLines(unitsOf(output), budget);
    lines_.clear();
    lineList_->clear();
    // Only the long sentence of a refusal wraps; the count of lines stays one line beside the
    // copy button.
    linesReport_->setWordWrap(!split.problem.empty());
    if (!split.problem.empty()) {
        linesReport_->setText(tr("Cannot split: %1").arg(QString::fromStdString(split.problem)));
    } else {
        for (const std::u16string& line : split.lines) {
            lines_.append(stringOf(line));
            lineList_->addItem(tr("%1. %2 bytes: %3")
                                   .arg(lines_.size())
                                   .arg(markup::utf8Bytes(line))
                                   .arg(lines_.back()));
        }
        linesReport_->setText((lines_.size() == 1 ? tr("%1 line of at most %2 bytes")
                                                  : tr("%1 lines of at most %2 bytes"))
                                  .arg(lines_.size())
                                  .arg(budget));
    }
    lineList_->setVisible(!lines_.isEmpty());
    lineList_->setCurrentRow(lines_.isEmpty() ? -1 : 0);
    showChosenLine();
    // The list and the copy button take room of their own: the window grows rather than press
    // the controls above them.
    const int wanted = layout()->totalSizeHint().height();
    if (height() < wanted) {
        resize(width(), wanted);
    }
}

void GamePreview::copyLine() {
    const int row = lineList_->currentRow();
    if (row < 0 || row >= lines_.size()) {
        return;
    }
    QGuiApplication::clipboard()->setText(lines_[row]);
    if (row + 1 < lines_.size()) {
        lineList_->setCurrentRow(row + 1);
    }
}

void GamePreview::showChosenLine() {
    const int row = lineList_->currentRow();
    const bool chosen = row >= 0 && row < lines_.size();
    copyLine_->setVisible(chosen);
    copyLine_->setText(chosen ? tr("Copy line %1 of %2").arg(row + 1).arg(lines_.size())
                              : QString());
    // Hidden while no line is chosen, and named for a screen reader all the same.
    copyLine_->setAccessibleName(chosen ? copyLine_->text() : tr("Copy line"));
}

void GamePreview::chooseBudget(int index) {
    if (index < 0 || static_cast<std::size_t>(index) > kBattleNetIndex) {
        return;
    }
    const QSignalBlocker quiet(fitBytes_);
    fitBytes_->setValue(
        static_cast<int>(static_cast<std::size_t>(index) == kBattleNetIndex
                             ? kBattleNetChat.bytes
                             : markup::kGameBudgets[static_cast<std::size_t>(index)].bytes));
}

// showOutput empties this label, so the report on a Fit has to be set after the fitted output has
// been shown, not before.
void GamePreview::showFitReport(const QString& report) {
    fitReport_->setText(report);
}

void GamePreview::showOutput(qsizetype length) {
    counted_.reset(unitsOf(length > 0 ? read_(0, length) : QString()));
    drawingStale_ = true;
    unshown_ = true;
    showEdits();
}

void GamePreview::followEdit(qsizetype at, qsizetype added, qsizetype length) {
    const markup::TextFigures& before = counted_.figures();
    const auto removed =
        static_cast<std::size_t>(static_cast<qsizetype>(before.units) + added - length);
    counted_.edit(
        static_cast<std::size_t>(at), removed, static_cast<std::size_t>(added),
        [this](std::size_t from, std::size_t to) {
            return read_(static_cast<qsizetype>(from), static_cast<qsizetype>(to)).toStdU16String();
        });
    drawingStale_ = drawingStale_ || static_cast<std::size_t>(at) < drawnUpTo_ ||
                    counted_.figures().kind() != drawnKind_;
    unshown_ = true;
}

// No code or tag read before a place looks further ahead than this: a drawing that stops being
// shown that far before the end of what was read is the drawing of the whole.
constexpr std::size_t kReadAhead = markup::FollowedTextFigures::kContext;

void GamePreview::drawOutput() {
    const markup::TextFigures& figures = counted_.figures();
    const std::size_t length = figures.units;
    // Gradient output takes 13 units a character; most outputs are drawn from the first read.
    std::size_t read = std::min<std::size_t>(length, 16 * kShownCharacters);
    while (true) {
        const QString start = read > 0 ? read_(0, static_cast<qsizetype>(read)) : QString();
        markup::DrawnText drawn =
            markup::readDrawnText(unitsOf(start), {kShownCharacters, kShownLines}, figures.kind());
        if (read == length || (drawn.cut && drawn.keptUpTo + kReadAhead <= read)) {
            drawnKind_ = figures.kind();
            // A drawing of all of the output changes with any edit.
            drawnUpTo_ = read == length ? std::numeric_limits<std::size_t>::max()
                                        : drawn.keptUpTo + kReadAhead;
            drawnCut_ = drawn.cut;
            drawnCharacters_ = drawn.shownCharacters;
            canvas_->showDrawnText(start, drawn);
            return;
        }
        read = std::min(length, 2 * read);
    }
}

void GamePreview::showEdits() {
    if (!std::exchange(unshown_, false)) {
        return;
    }
    // Lines cut from the output before are not its lines any more. Only a report that shows
    // something is cleared, so that a new output repaints no empty caption.
    if (!lines_.isEmpty() || !linesReport_->text().isEmpty()) {
        lines_.clear();
        lineList_->clear();
        lineList_->setVisible(false);
        linesReport_->clear();
        showChosenLine();
    }
    const markup::TextFigures& figures = counted_.figures();
    if (drawingStale_) {
        drawOutput();
        drawingStale_ = false;
    }
    cutNote_->setVisible(drawnCut_);
    if (drawnCut_) {
        cutNote_->setText(tr("Showing the first %1 of %2 drawn characters")
                              .arg(drawnCharacters_)
                              .arg(figures.drawnCharacters()));
    }
    // The compact writer rewrites colour codes; font tags are left for the user to keep as built.
    const bool html = drawnKind_ == markup::MarkupKind::Html;
    compact_->setEnabled(!html);
    fit_->setEnabled(!html);
    split_->setEnabled(!html);
    fit_->setToolTip(html ? tr("Fit rewrites game colour codes; HTML font tags stay as built")
                          : tr("Rewrites the output in the finest form of the first step\nwithin "
                               "the budget: as it is, compact, near colours merged,\nbands of "
                               "one colour, one colour; Undo brings it back"));
    // Clearing a label repaints it even when it is empty already; setting the same text does not.
    fitReport_->setText(QString());
    compact_->setToolTip(
        html ? tr("Compact rewrites game colour codes; HTML font tags stay as built")
             : tr("Rewrites the output with one colour code per run of one colour; "
                  "Undo brings it back"));
    showFigures(figures.characters, figures.bytes);
}

void GamePreview::showFigures(std::size_t characters, std::size_t bytes) {
    figures_->setText(tr("%1 characters, %2 UTF-8 bytes").arg(characters).arg(bytes));
    const auto exceeded = markup::exceededBudgets(bytes);
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        budgets_[i]->setText(
            budgetCaption(markup::kGameBudgets[i], kBudgetVerified[i], bytes, exceeded[i]));
        QPalette colours = budgets_[i]->palette();
        colours.setColor(QPalette::WindowText, exceeded[i] ? kOverColour : kWithinColour);
        budgets_[i]->setPalette(colours);
    }
}

// A preview hidden with its owner, which is minimized, comes back with it: only a preview the user
// closed has stopped following.
void GamePreview::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        emit hidden();
    }
}

// Escape comes here from whichever control has the focus, none of which takes it for itself.
void GamePreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace mainwindow
