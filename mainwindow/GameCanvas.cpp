/*
 * Draws the output in its game colours, with one text layout for each drawn line. New text enters
 * through showDrawnText, which rebuilds lines_ and calls layOut to wrap the lines and stack them
 * from y = 0; a resize calls layOut again. The paint code then walks the same lines_ and hands
 * each visible row to the row painters. Row positions leave the margin out, so whatever turns them
 * into widget coordinates has to add kMargin.
 */
#include "mainwindow/GameCanvas.h"

#include "mainwindow/GameCanvasRows.h"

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

// A run without a colour gets the canvas's default, so the optional is read only when it holds a
// value.
QColor colourOf(const std::optional<markup::Rgb>& colour) {
    if (!colour) {
        return GameCanvas::kDefaultColour;
    }
    return QColor(colour->red, colour->green, colour->blue);
}

}  // namespace

GameCanvas::GameCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GameCanvas"));
    // Set before any layout exists, because each layout takes font() when it is made. Layouts are
    // reused on equal text alone, so a later change of font would not reach the kept ones.
    setFont(gameFont());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
}

GameCanvas::~GameCanvas() = default;

// A line drawn in the same place as before keeps its layout and with it its shaping, which does
// not depend on the colours: a build in other colours, a compacted or fitted output, an undo
// shape nothing again.
void GameCanvas::showDrawnText(const QString& text, const markup::DrawnText& drawn) {
    // The old lines are moved aside so that their layouts can be taken over below; clear() then
    // gives the moved-from vector a known empty state.
    std::vector<Line> before = std::move(lines_);
    lines_.clear();
    lines_.reserve(drawn.lines.size());
    for (const markup::DrawnLine& runs : drawn.lines) {
        Line line;
        QString lineText;
        line.runStarts.reserve(runs.size());
        for (const markup::DrawnRun& run : runs) {
            const QColor colour = colourOf(run.colour);
            // Starts count UTF-16 units within this line, not within the whole text. Runs "a" red,
            // "b" red and "c" blue give runStarts 0, 1, 2 but spanStarts 0, 2: neighbours of one
            // colour share a span, while each run stays addressable for characterRect.
            line.runStarts.push_back(static_cast<int>(lineText.size()));
            if (line.spanColours.empty() || line.spanColours.back() != colour) {
                line.spanStarts.push_back(line.runStarts.back());
                line.spanColours.push_back(colour);
            }
            lineText += QStringView(text).mid(static_cast<qsizetype>(run.begin),
                                              static_cast<qsizetype>(run.length));
        }
        // Lines are matched by index, so a line inserted at the top makes the following ones shape
        // again unless their text happens to equal the old line at that index.
        const std::size_t index = lines_.size();
        if (index < before.size() && before[index].layout->text() == lineText) {
            line.layout = std::move(before[index].layout);
            line.wrappedTo = before[index].wrappedTo;
        } else {
            line.layout = std::make_unique<QTextLayout>(lineText, font(), this);
            // Kept shaped after the layout, or every paint shapes the line again.
            line.layout->setCacheEnabled(true);
        }
        lines_.push_back(std::move(line));
    }
    layOut();
    update();
}

// Stacks the rows of all lines with one running y, so a line that grows by a row pushes down every
// line after it.
void GameCanvas::layOut() {
    // At least 1, so that a widget narrower than its two margins still gives the rows a positive
    // width.
    const qreal width = qMax(1, this->width() - 2 * kMargin);
    qreal y = 0;
    for (Line& line : lines_) {
        QTextLayout& layout = *line.layout;
        // A new layout throws the shaping away; a line wrapped to this width already only moves.
        if (line.wrappedTo == width) {
            for (int i = 0; i < layout.lineCount(); ++i) {
                QTextLine row = layout.lineAt(i);
                row.setPosition(QPointF(0, y));
                y += row.height();
            }
            continue;
        }
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            row.setPosition(QPointF(0, y));
            y += row.height();
        }
        layout.endLayout();
        line.wrappedTo = width;
    }
    // The margin above and below is added here, as y counts rows only. The minimum height is what
    // makes a surrounding scroll area scroll instead of squeezing the text.
    height_ = static_cast<int>(y) + 2 * kMargin;
    setMinimumHeight(height_);
    updateGeometry();
}

// Gives the box of the run's first UTF-16 unit in widget coordinates, grown outwards to whole
// pixels, or an empty rectangle when either index is out of range or no row holds the position.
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
    // Moved into the layouts' coordinates: a dirty top of 108 becomes 100 with the margin of 8.
    const QRectF dirty = QRectF(event->rect()).translated(-kMargin, -kMargin);
    for (const Line& line : lines_) {
        const QTextLayout& layout = *line.layout;
        const QRectF bounds = layout.boundingRect();
        // The lines are in order from top to bottom, so those above the dirty area are skipped and
        // the first one below it ends the search.
        if (bounds.bottom() < dirty.top()) {
            continue;
        }
        if (bounds.top() > dirty.bottom()) {
            break;
        }
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            if (row.y() + row.height() >= dirty.top() && row.y() <= dirty.bottom()) {
                paintRow(painter, line, row);
            }
        }
    }
}

void GameCanvas::paintRow(QPainter& painter, const Line& line, const QTextLine& row) const {
    const QPointF origin(kMargin, kMargin);
    const QString text = line.layout->text();
    const ColourStretches stretches{line.spanStarts, line.spanColours};
    // The quick way refuses a row before it has drawn any of it, so the fallback never paints over
    // a half-drawn row.
    if (!paintRowAtOnce(painter, origin, row, text, stretches)) {
        paintRowStretchByStretch(painter, origin, row, text, stretches);
    }
}

void GameCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace mainwindow
