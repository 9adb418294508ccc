// The two ways of painting a canvas row in its colours paint the same pixels: random lines of
// Latin words, ligature pairs, accents, combining marks, a vowel sign drawn before its letter,
// right-to-left words, pairs and CJK, wrapped at random widths, with random stretches of colour, at
// device pixel ratios 1 and 2.
#include "mainwindow/GameCanvasRows.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextLine>

#include <iterator>
#include <random>
#include <vector>

namespace {

using mainwindow::ColourStretches;

// Every other line only of characters that are each a glyph of their own, so that both ways are
// taken often; the others with anything.
QString randomLine(std::mt19937& random, bool plainLetters) {
    static const char16_t* const kPieces[] = {u"Gradient",
                                              u" ",
                                              u"  ",
                                              u"AV",
                                              u"To",
                                              u"W.",
                                              u"\u00E9t\u00E9",
                                              u"0123",
                                              u"\u0416\u0436",
                                              u"|",
                                              u"fi",
                                              u"ffl",
                                              u"e\u0301",
                                              u"x\u0301",
                                              u"\u05E9\u05DC\u05D5\u05DD",
                                              u"\u0645\u0631\u062D\u0628\u0627",
                                              u"\U0001F600",
                                              u"\u4E2D\u6587",
                                              u"\u00AD",
                                              u"\t",
                                              u"\u0915\u093F"};
    constexpr std::size_t kPlainLetterPieces = 10;
    std::uniform_int_distribution<std::size_t> count(1, 40);
    std::uniform_int_distribution<std::size_t> piece(
        0, plainLetters ? kPlainLetterPieces - 1 : std::size(kPieces) - 1);
    QString line;
    for (std::size_t n = count(random); n > 0; --n) {
        line += QString::fromUtf16(kPieces[piece(random)]);
    }
    return line;
}

// Stretches that start at 0 and at random later units, a few of them one unit long.
void randomStretches(std::mt19937& random, int length, std::vector<int>& starts,
                     std::vector<QColor>& colours) {
    std::uniform_int_distribution<int> step(1, 4);
    std::uniform_int_distribution<int> channel(40, 255);
    starts.clear();
    colours.clear();
    for (int at = 0; at < length; at += step(random)) {
        starts.push_back(at);
        colours.emplace_back(channel(random), channel(random), channel(random));
    }
}

QImage blank(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

TEST(GameCanvasRows, AtOncePaintsWhatStretchByStretchPaints) {
    std::mt19937 random(1224);
    std::uniform_int_distribution<int> width(60, 320);
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    font.setBold(true);
    std::vector<int> starts;
    std::vector<QColor> colours;
    int rowsAtOnce = 0;
    int rowsDeclined = 0;
    for (int round = 0; round < 300; ++round) {
        const QString text = randomLine(random, round % 4 < 2);
        randomStretches(random, static_cast<int>(text.size()), starts, colours);
        const ColourStretches stretches{starts, colours};
        QTextLayout layout(text, font);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width(random));
            row.setPosition(QPointF(0, y));
            y += row.height();
        }
        layout.endLayout();
        const qreal ratio = round % 2 == 0 ? 1.0 : 2.0;
        const QSize size(340, static_cast<int>(y) + 8);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            QImage byStretch = blank(size, ratio);
            QImage atOnce = blank(size, ratio);
            {
                QPainter painter(&byStretch);
                mainwindow::paintRowStretchByStretch(painter, QPointF(4, 4), row, text, stretches);
            }
            bool painted = false;
            {
                QPainter painter(&atOnce);
                painted = mainwindow::paintRowAtOnce(painter, QPointF(4, 4), row, text, stretches);
            }
            if (!painted) {
                ++rowsDeclined;
                EXPECT_EQ(atOnce, blank(size, ratio)) << "declined but painted, round " << round;
                continue;
            }
            ++rowsAtOnce;
            ASSERT_EQ(atOnce, byStretch)
                << "round " << round << " row " << i << ": "
                << text.mid(row.textStart(), row.textLength()).toStdString();
        }
    }
    // Both ways were taken often enough for the comparison to mean something.
    EXPECT_GT(rowsAtOnce, 100);
    EXPECT_GT(rowsDeclined, 100);
}

}  // namespace
