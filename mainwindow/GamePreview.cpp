#include "mainwindow/GamePreview.h"

#include "mainwindow/GameCanvas.h"
#include "mainwindow/UnitsOf.h"
#include "markup/Characters.h"
#include "markup/DrawnText.h"
#include "markup/Utf8Length.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <string_view>

namespace mainwindow {
namespace {

constexpr std::array<const char*, markup::kGameBudgets.size()> kBudgetObjectNames{
    "ChatLineBudget", "LobbyChatBudget", "ObjectDataBudget", "ScriptStringBudget"};

constexpr QColor kOverColour{176, 0, 0};
constexpr QColor kWithinColour{0, 96, 0};

QString budgetCaption(const markup::GameBudget& budget, std::size_t bytes, bool exceeded) {
    const QString name = stringOf(budget.name);
    if (exceeded) {
        return QStringLiteral("\u2717 %1 (%2 bytes): %3 over")
            .arg(name)
            .arg(budget.bytes)
            .arg(bytes - budget.bytes);
    }
    return QStringLiteral("\u2713 %1 (%2 bytes)").arg(name).arg(budget.bytes);
}

}  // namespace

GamePreview::GamePreview(QWidget* owner)
    : QWidget(owner, Qt::Window),
      canvas_(new GameCanvas),
      scroller_(new QScrollArea(this)),
      figures_(new QLabel(this)),
      cutNote_(new QLabel(this)),
      compact_(new QPushButton(QStringLiteral("Compact"), this)) {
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
    figures_->setObjectName(QStringLiteral("Figures"));
    cutNote_->setObjectName(QStringLiteral("CutNote"));
    compact_->setObjectName(QStringLiteral("Compact"));

    auto* budgetGrid = new QGridLayout;
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        budgets_[i] = new QLabel(this);
        budgets_[i]->setObjectName(QString::fromLatin1(kBudgetObjectNames[i]));
        budgetGrid->addWidget(budgets_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }

    auto* figuresRow = new QHBoxLayout;
    figuresRow->addWidget(figures_, 1);
    figuresRow->addWidget(compact_);

    auto* column = new QVBoxLayout(this);
    column->addWidget(scroller_, 1);
    column->addWidget(cutNote_);
    column->addLayout(figuresRow);
    column->addLayout(budgetGrid);

    connect(compact_, &QPushButton::clicked, this, &GamePreview::compactRequested);
    showOutput(QString());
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
    compact_->setToolTip(
        html ? QStringLiteral("Compact rewrites game colour codes; HTML font tags stay as built")
             : QStringLiteral("Rewrites the output with one colour code per run of one colour; "
                              "Undo brings it back"));
    showFigures(output);
}

void GamePreview::showFigures(const QString& output) {
    const std::u16string_view units = unitsOf(output);
    const std::size_t bytes = markup::utf8Bytes(units);
    figures_->setText(QStringLiteral("%1 characters, %2 UTF-8 bytes")
                          .arg(markup::characterCount(units))
                          .arg(bytes));
    const auto exceeded = markup::exceededBudgets(bytes);
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        budgets_[i]->setText(budgetCaption(markup::kGameBudgets[i], bytes, exceeded[i]));
        QPalette colours = budgets_[i]->palette();
        colours.setColor(QPalette::WindowText, exceeded[i] ? kOverColour : kWithinColour);
        budgets_[i]->setPalette(colours);
    }
}

}  // namespace mainwindow
