#include "mainwindow/GameCanvasRows.h"

#include <QChar>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cstddef>

namespace mainwindow {
namespace {

// A character that the shaper turns into a glyph of its own unless it makes a ligature, which
// the count of glyphs shows: no mark, which may be drawn on or before the letter it follows, no
// control, format character or half of a surrogate pair. Right-to-left text shows in its runs.
bool standsAlone(QChar unit) {
    switch (unit.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            return false;
        default:
            return true;
    }
}

// The first stretch that holds part of a row that starts at rowStart.
std::size_t firstStretchOf(ColourStretches stretches, int rowStart) {
    auto stretch = std::upper_bound(stretches.starts.begin(), stretches.starts.end(), rowStart);
    if (stretch != stretches.starts.begin()) {
        --stretch;
    }
    return static_cast<std::size_t>(stretch - stretches.starts.begin());
}

int endOf(ColourStretches stretches, std::size_t index, int textEnd) {
    return index + 1 < stretches.starts.size() ? stretches.starts[index + 1] : textEnd;
}

}  // namespace

void paintRowStretchByStretch(QPainter& painter, QPointF origin, const QTextLine& row,
                              QStringView text, ColourStretches stretches) {
    const int rowStart = row.textStart();
    const int rowEnd = rowStart + row.textLength();
    const auto textEnd = static_cast<int>(text.size());
    for (std::size_t index = firstStretchOf(stretches, rowStart);
         index < stretches.starts.size() && stretches.starts[index] < rowEnd; ++index) {
        const int from = std::max(stretches.starts[index], rowStart);
        const int to = std::min(endOf(stretches, index, textEnd), rowEnd);
        if (to <= from) {
            continue;
        }
        painter.setPen(stretches.colours[index]);
        for (const QGlyphRun& glyphs : row.glyphRuns(from, to - from)) {
            painter.drawGlyphRun(origin, glyphs);
        }
    }
}

bool paintRowAtOnce(QPainter& painter, QPointF origin, const QTextLine& row, QStringView text,
                    ColourStretches stretches) {
    const int rowStart = row.textStart();
    int rowEnd = rowStart + row.textLength();
    // Spaces where a row wraps are given no glyphs; they draw nothing either way.
    while (rowEnd > rowStart && text[rowEnd - 1] == u' ') {
        --rowEnd;
    }
    if (rowEnd == rowStart) {
        return true;
    }
    const QStringView rowText = text.mid(rowStart, rowEnd - rowStart);
    if (!std::all_of(rowText.begin(), rowText.end(), standsAlone)) {
        return false;
    }
    // A ligature ("fi" in many fonts) makes one glyph of two characters: then the count is off.
    const QList<QGlyphRun> runs = row.glyphRuns(rowStart, rowEnd - rowStart);
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : runs) {
        if (run.isRightToLeft() || run.positions().size() != run.glyphIndexes().size()) {
            return false;
        }
        glyphs += run.glyphIndexes().size();
    }
    if (glyphs != rowText.size()) {
        return false;
    }
    // Glyph k of the row is character rowStart + k; each stretch takes its glyphs from the runs
    // it crosses, without copying them.
    const auto textEnd = static_cast<int>(text.size());
    std::size_t index = firstStretchOf(stretches, rowStart);
    int runStart = rowStart;
    QGlyphRun piece;
    for (const QGlyphRun& run : runs) {
        const auto runEnd = runStart + static_cast<int>(run.glyphIndexes().size());
        const quint32* indexes = run.glyphIndexes().constData();
        const QPointF* positions = run.positions().constData();
        piece.setRawFont(run.rawFont());
        piece.setFlags(run.flags());
        for (; index < stretches.starts.size() && stretches.starts[index] < runEnd; ++index) {
            const int from = std::max(stretches.starts[index], runStart);
            const int to = std::min(endOf(stretches, index, textEnd), runEnd);
            if (to > from) {
                painter.setPen(stretches.colours[index]);
                piece.setRawData(indexes + (from - runStart), positions + (from - runStart),
                                 to - from);
                painter.drawGlyphRun(origin, piece);
            }
            if (endOf(stretches, index, textEnd) > runEnd) {
                break;
            }
        }
        runStart = runEnd;
    }
    return true;
}

}  // namespace mainwindow
