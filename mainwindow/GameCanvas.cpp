#include "mainwindow/GameCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>

namespace mainwindow {
namespace {

constexpr int kMargin = 8;

QFont gameFont() {
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    font.setBold(true);
    return font;
}

QColor colourOf(const std::optional<markup::Rgb>& colour) {
    if (!colour) {
        return GameCanvas::kDefaultColour;
    }
    return QColor(colour->red, colour->green, colour->blue);
}

}  // namespace

GameCanvas::GameCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GameCanvas"));
    setFont(gameFont());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
}

GameCanvas::~GameCanvas() = default;

void GameCanvas::showDrawnText(const QString& text, const markup::DrawnText& drawn) {
    lines_.clear();
    lines_.reserve(drawn.lines.size());
    for (const markup::DrawnLine& runs : drawn.lines) {
        Line line;
        QString lineText;
        QList<QTextLayout::FormatRange> formats;
        formats.reserve(static_cast<qsizetype>(runs.size()));
        line.runStarts.reserve(runs.size());
        for (const markup::DrawnRun& run : runs) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(lineText.size());
            range.length = static_cast<int>(run.length);
            range.format.setForeground(colourOf(run.colour));
            formats.push_back(range);
            line.runStarts.push_back(range.start);
            lineText += QStringView(text).mid(static_cast<qsizetype>(run.begin),
                                              static_cast<qsizetype>(run.length));
        }
        line.layout = std::make_unique<QTextLayout>(lineText, font(), this);
        line.layout->setFormats(formats);
        lines_.push_back(std::move(line));
    }
    layOut();
    update();
}

void GameCanvas::layOut() {
    const qreal width = qMax(1, this->width() - 2 * kMargin);
    qreal y = 0;
    for (Line& line : lines_) {
        QTextLayout& layout = *line.layout;
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            row.setPosition(QPointF(0, y));
            y += row.height();
        }
        layout.endLayout();
    }
    height_ = static_cast<int>(y) + 2 * kMargin;
    setMinimumHeight(height_);
    updateGeometry();
}

QRect GameCanvas::characterRect(std::size_t line, std::size_t run) const {
    if (line >= lines_.size() || run >= lines_[line].runStarts.size()) {
        return {};
    }
    const QTextLayout& layout = *lines_[line].layout;
    const int start = lines_[line].runStarts[run];
    const QTextLine row = layout.lineForTextPosition(start);
    if (!row.isValid()) {
        return {};
    }
    const qreal left = row.cursorToX(start);
    const qreal right = row.cursorToX(start + 1);
    const QPointF origin(kMargin, kMargin);
    return QRectF(origin + QPointF(left, row.y()), QSizeF(right - left, row.height()))
        .toAlignedRect();
}

QSize GameCanvas::sizeHint() const {
    return {480, height_};
}

void GameCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QPointF origin(kMargin, kMargin);
    for (const Line& line : lines_) {
        const QRectF bounds = line.layout->boundingRect().translated(origin);
        if (bounds.bottom() < dirty.top()) {
            continue;
        }
        if (bounds.top() > dirty.bottom()) {
            break;
        }
        line.layout->draw(&painter, origin);
    }
}

void GameCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace mainwindow
