#include "mainwindow/GamePreview.h"

#include "mainwindow/GameCanvas.h"
#include "mainwindow/UnitsOf.h"
#include "markup/Reader.h"
#include "toolkit/FocusRingFrame.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mainwindow {
namespace {

constexpr std::array<const char*, markup::kGameBudgets.size()> kBudgetObjectNames{
    "ChatLineBudget", "LobbyChatBudget", "ObjectDataBudget", "ScriptStringBudget"};

// Where each budget's figure comes from, in the order of kGameBudgets, in lines short enough for a
// tooltip beside the preview. A figure nobody has traced to a source is marked unverified rather
// than stated as fact.
constexpr std::array<const char*, markup::kGameBudgets.size()> kBudgetSources{
    "Unverified: no source is known for 127 bytes,\nnor the game version it held in.\nA chat "
    "line longer than that may be cut.",
    "Unverified: no source is known for 254 bytes,\nnor the game version it held in.",
    "A string of the map's object data (names, tooltips, descriptions)\nover 1023 bytes crashes "
    "the game when a saved game is loaded;\nmap makers' reports, game version not recorded.\nA "
    "building's extended tooltip itself holds 8191 characters\n(seen in 1.32.10), but a map that "
    "may be saved keeps to 1023.",
    "A string in the map's script holds about 4096 characters;\nmap makers' reports, game "
    "version not recorded.",
};
constexpr std::array<bool, markup::kGameBudgets.size()> kBudgetVerified{false, false, true, true};

constexpr QColor kOverColour{176, 0, 0};
constexpr QColor kWithinColour{0, 96, 0};

QString budgetCaption(const markup::GameBudget& budget, bool verified, std::size_t bytes,
                      bool exceeded) {
    const QString name = stringOf(budget.name);
    const QString limit = verified ? QStringLiteral("%1 bytes").arg(budget.bytes)
                                   : QStringLiteral("%1 bytes, unverified").arg(budget.bytes);
    if (exceeded) {
        return QStringLiteral("\u2717 %1 (%2): %3 over").arg(name, limit).arg(bytes - budget.bytes);
    }
    return QStringLiteral("\u2713 %1 (%2)").arg(name, limit);
}

}  // namespace

GamePreview::GamePreview(QWidget* owner)
    : QWidget(owner, Qt::Window),
      canvas_(new GameCanvas),
      scroller_(new QScrollArea(this)),
      figures_(new QLabel(this)),
      cutNote_(new QLabel(this)),
      compact_(new QPushButton(QStringLiteral("Compact"), this)),
      fitBudget_(new QComboBox(this)),
      fitBytes_(new QSpinBox(this)),
      fit_(new QPushButton(QStringLiteral("Fit"), this)),
      fitReport_(new QLabel(this)) {
    setObjectName(QStringLiteral("GamePreview"));
    setWindowTitle(QStringLiteral("Game Preview"));
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    resize(560, 340);

    scroller_->setObjectName(QStringLiteral("GameCanvasScroller"));
    scroller_->setWidget(canvas_);
    scroller_->setWidgetResizable(true);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setAccessibleName(QStringLiteral("Game text"));
    scroller_->setAccessibleDescription(
        QStringLiteral("The output as the game draws it; the arrow keys scroll it"));
    // The style marks no focused scroll area, and the arrow keys that scroll it need the focus.
    new tk::FocusRingFrame(scroller_);
    figures_->setObjectName(QStringLiteral("Figures"));
    cutNote_->setObjectName(QStringLiteral("CutNote"));
    compact_->setObjectName(QStringLiteral("Compact"));
    scroller_->setToolTip(QStringLiteral("The output as the game draws it"));
    figures_->setToolTip(QStringLiteral("The output's length; the game counts UTF-8 bytes"));

    fitBudget_->setObjectName(QStringLiteral("FitBudget"));
    for (std::size_t i = 0; i < markup::kGameBudgets.size(); ++i) {
        fitBudget_->addItem(stringOf(markup::kGameBudgets[i].name));
        fitBudget_->setItemData(static_cast<int>(i), QString::fromUtf8(kBudgetSources[i]),
                                Qt::ToolTipRole);
    }
    fitBudget_->addItem(QStringLiteral("bytes typed"));
    fitBudget_->setToolTip(QStringLiteral("The budget Fit makes the output fit"));
    fitBudget_->setAccessibleName(QStringLiteral("Budget to fit"));
    // The list that pops up is an object of its own to a screen reader, which reads its name.
    fitBudget_->view()->setAccessibleName(QStringLiteral("Budgets"));
    fitBytes_->setObjectName(QStringLiteral("FitBytes"));
    fitBytes_->setRange(1, 1 << 24);
    fitBytes_->setSuffix(QStringLiteral(" bytes"));
    fitBytes_->setToolTip(
        QStringLiteral("The budget in UTF-8 bytes; typing a number here "
                       "chooses \"bytes typed\""));
    fitBytes_->setAccessibleName(QStringLiteral("Budget in bytes"));
    fit_->setObjectName(QStringLiteral("Fit"));
    fitReport_->setObjectName(QStringLiteral("FitReport"));
    fitReport_->setWordWrap(true);
    fitReport_->setToolTip(QStringLiteral("What the last Fit did"));

    auto* budgetGrid = new QGridLayout;
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        budgets_[i] = new QLabel(this);
        budgets_[i]->setObjectName(QString::fromLatin1(kBudgetObjectNames[i]));
        budgets_[i]->setToolTip(QString::fromUtf8(kBudgetSources[i]));
        budgetGrid->addWidget(budgets_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }

    auto* figuresRow = new QHBoxLayout;
    figuresRow->addWidget(figures_, 1);
    figuresRow->addWidget(compact_);

    auto* fitRow = new QHBoxLayout;
    fitRow->addWidget(fitBudget_);
    fitRow->addWidget(fitBytes_);
    fitRow->addWidget(fit_);
    fitRow->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(scroller_, 1);
    column->addWidget(cutNote_);
    column->addLayout(figuresRow);
    column->addLayout(budgetGrid);
    column->addLayout(fitRow);
    column->addWidget(fitReport_);

    connect(compact_, &QPushButton::clicked, this, &GamePreview::compactRequested);
    connect(fitBudget_, &QComboBox::currentIndexChanged, this, &GamePreview::chooseBudget);
    connect(fitBytes_, &QSpinBox::valueChanged, this, [this] {
        const QSignalBlocker quiet(fitBudget_);
        fitBudget_->setCurrentIndex(static_cast<int>(markup::kGameBudgets.size()));
    });
    connect(fit_, &QPushButton::clicked, this,
            [this] { emit fitRequested(static_cast<std::size_t>(fitBytes_->value())); });
    chooseBudget(0);
    showOutput(QString());
}

void GamePreview::chooseBudget(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= markup::kGameBudgets.size()) {
        return;
    }
    const QSignalBlocker quiet(fitBytes_);
    fitBytes_->setValue(
        static_cast<int>(markup::kGameBudgets[static_cast<std::size_t>(index)].bytes));
}

void GamePreview::showFitReport(const QString& report) {
    fitReport_->setText(report);
}

void GamePreview::showOutput(const QString& output) {
    const markup::DrawnText drawn =
        markup::readDrawnText(unitsOf(output), {kShownCharacters, kShownLines});
    canvas_->showDrawnText(output, drawn);

    cutNote_->setVisible(drawn.cut);
    if (drawn.cut) {
        cutNote_->setText(QStringLiteral("Showing the first %1 of %2 drawn characters")
                              .arg(drawn.shownCharacters)
                              .arg(drawn.drawnCharacters));
    }
    // The compact writer rewrites colour codes; font tags are left for the user to keep as built.
    const bool html = drawn.kind == markup::MarkupKind::Html;
    compact_->setEnabled(!html);
    fit_->setEnabled(!html);
    fit_->setToolTip(
        html ? QStringLiteral("Fit rewrites game colour codes; HTML font tags stay as built")
             : QStringLiteral("Rewrites the output in the first form within the budget:\nas it "
                              "is, compact, compact with near colours merged, one colour;\nUndo "
                              "brings it back"));
    // Clearing a label repaints it even when it is empty already; setting the same text does not.
    fitReport_->setText(QString());
    compact_->setToolTip(
        html ? QStringLiteral("Compact rewrites game colour codes; HTML font tags stay as built")
             : QStringLiteral("Rewrites the output with one colour code per run of one colour; "
                              "Undo brings it back"));
    showFigures(drawn.textCharacters, drawn.textBytes);
}

void GamePreview::showFigures(std::size_t characters, std::size_t bytes) {
    figures_->setText(QStringLiteral("%1 characters, %2 UTF-8 bytes").arg(characters).arg(bytes));
    const auto exceeded = markup::exceededBudgets(bytes);
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        budgets_[i]->setText(
            budgetCaption(markup::kGameBudgets[i], kBudgetVerified[i], bytes, exceeded[i]));
        QPalette colours = budgets_[i]->palette();
        colours.setColor(QPalette::WindowText, exceeded[i] ? kOverColour : kWithinColour);
        budgets_[i]->setPalette(colours);
    }
}

}  // namespace mainwindow
