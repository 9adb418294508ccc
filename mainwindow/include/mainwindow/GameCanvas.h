// The preview's drawing surface: lines of coloured runs on the dark background of the game's chat
// and tooltips, in white where no colour is set, each line wrapped to the surface's width. A line
// is shaped once, whole, without its colours, which cost a shaping of their own per run, and
// keeps its shaping while its text and the width stay; the colours are given to the glyphs of the
// rows on screen as they are painted.
#pragma once

#include "markup/Reader.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QWidget>

class QPainter;
class QTextLine;

#include <memory>
#include <vector>

namespace mainwindow {

class GameCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor kBackground{12, 12, 16};
    static constexpr QColor kDefaultColour{255, 255, 255};

    explicit GameCanvas(QWidget* parent = nullptr);
    ~GameCanvas() override;

    // Shows the runs of `drawn`, which slice `text`.
    void showDrawnText(const QString& text, const markup::DrawnText& drawn);

    // Where the first character of a run lies, in the canvas's own coordinates; empty when there
    // is no such run.
    QRect characterRect(std::size_t line, std::size_t run) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Line {
        std::unique_ptr<QTextLayout> layout;
        // Where each run starts in the layout's text.
        std::vector<int> runStarts;
        // Where each stretch of one colour starts, neighbouring runs of a colour taken together,
        // and its colour.
        std::vector<int> spanStarts;
        std::vector<QColor> spanColours;
        // The width the layout was last wrapped to; 0 before it was laid out.
        qreal wrappedTo = 0;
    };

    void paintRow(QPainter& painter, const Line& line, const QTextLine& row) const;

    void layOut();

    std::vector<Line> lines_;
    int height_ = 0;
};

}  // namespace mainwindow
