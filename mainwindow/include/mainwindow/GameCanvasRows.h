// Painting one wrapped row of the game canvas with each stretch of its text in its own colour,
// from the glyphs its line was shaped into without colours. Two ways that paint the same pixels:
// one asks the layout for the glyphs of each stretch; the other asks once for the row's glyphs
// and hands them out, which holds only where every character of the row is a glyph of its own,
// in order, and is far cheaper where every character has a colour of its own.
#pragma once

#include <QColor>
#include <QPointF>
#include <QStringView>

#include <span>

class QPainter;
class QTextLine;

namespace mainwindow {

// Stretch k starts at starts[k] in the line's text and runs to the next start, the last one to
// the end of the text; it is drawn in colours[k].
struct ColourStretches {
    std::span<const int> starts;
    std::span<const QColor> colours;
};

// `text` is the whole text of the row's layout; `origin` where the layout's (0, 0) is drawn.
void paintRowStretchByStretch(QPainter& painter, QPointF origin, const QTextLine& row,
                              QStringView text, ColourStretches stretches);

// Paints nothing and returns false where a character of the row might not be a glyph of its own.
bool paintRowAtOnce(QPainter& painter, QPointF origin, const QTextLine& row, QStringView text,
                    ColourStretches stretches);

}  // namespace mainwindow
