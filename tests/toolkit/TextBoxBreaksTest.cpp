// Cutting a text into pieces at its breaks: every break is recognised with its exact kind, and a
// long line is cut where the pieces still draw as the same characters.
#include "toolkit/TextBreaks.h"

#include "TextBoxFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

namespace {

using test_support::spelled;
using tk::TextBreak;

struct Piece {
    QString text;
    TextBreak before;
    bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& piece, std::ostream* out) {
    *out << static_cast<int>(piece.before) << ":\"" << spelled(piece.text) << '"';
}

std::vector<Piece> piecesOf(const QString& text, qsizetype maxLength = 100) {
    std::vector<Piece> pieces;
    for (const tk::TextPiece& piece : tk::splitIntoPieces(text, maxLength)) {
        pieces.push_back({text.sliced(piece.start, piece.length), piece.before});
    }
    return pieces;
}

QString joined(const QString& text, qsizetype maxLength) {
    QString out;
    for (const Piece& piece : piecesOf(text, maxLength)) {
        out += tk::breakCharacters(piece.before);
        out += piece.text;
    }
    return out;
}

TEST(TextBreaks, EachBreakCharacterGivesItsOwnKind) {
    const QString text =
        QStringLiteral("a\r\nb\rc\nd\u2029e") + QChar(0xFDD0) + u'f' + QChar(0xFDD1) + u'g';
    const std::vector<Piece> expected = {
        {"a", TextBreak::Join},
        {"b", TextBreak::CrLf},
        {"c", TextBreak::Cr},
        {"d", TextBreak::Lf},
        {"e", TextBreak::ParagraphSeparator},
        {"f", TextBreak::FrameStart},
        {"g", TextBreak::FrameEnd},
    };
    EXPECT_EQ(piecesOf(text), expected);
}

TEST(TextBreaks, OnlyCrThenLfIsOneBreak) {
    const std::vector<Piece> expected = {
        {"", TextBreak::Join}, {"", TextBreak::Lf},   {"", TextBreak::Cr},
        {"", TextBreak::Cr},   {"", TextBreak::CrLf},
    };
    EXPECT_EQ(piecesOf(QStringLiteral("\n\r\r\r\n")), expected);
}

TEST(TextBreaks, LineSeparatorNoBreakSpaceAndNulStayInsideTheLine) {
    const QString text = QStringLiteral("a\u2028b\u00a0c") + QChar(0) + u'd';
    const std::vector<Piece> expected = {{text, TextBreak::Join}};
    EXPECT_EQ(piecesOf(text), expected);
}

TEST(TextBreaks, EmptyTextIsOneEmptyPiece) {
    const std::vector<Piece> expected = {{"", TextBreak::Join}};
    EXPECT_EQ(piecesOf(QString()), expected);
}

TEST(TextBreaks, LongLineIsCutIntoJoinedPiecesOfAtMostTheLimit) {
    const QString line(1050, u'x');
    const std::vector<Piece> pieces = piecesOf(QStringLiteral("\r\n") + line, 100);
    ASSERT_EQ(pieces.size(), 12u);
    EXPECT_EQ(pieces[1].before, TextBreak::CrLf);
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].before, TextBreak::Join) << i;
        EXPECT_LE(pieces[i].text.size(), 100) << i;
    }
    EXPECT_EQ(pieces.back().text.size(), 50);
}

TEST(TextBreaks, CutPrefersAPlaceAfterASpaceNearTheLimit) {
    const QString text = QString(95, u'a') + u' ' + QString(50, u'b');
    const std::vector<Piece> pieces = piecesOf(text, 100);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, QString(95, u'a') + u' ');
}

TEST(TextBreaks, CutNeverPartsASurrogatePairOrLeavesAMarkAlone) {
    // The limit falls between the halves of the pair, and then before a combining acute.
    const QString pair = QString(99, u'a') + QChar(0xD83D) + QChar(0xDE00) + QString(10, u'b');
    EXPECT_EQ(piecesOf(pair, 100)[0].text, QString(99, u'a'));
    const QString marked = QString(100, u'a') + QChar(0x0301) + QString(10, u'b');
    EXPECT_EQ(piecesOf(marked, 100)[0].text, QString(99, u'a'));
}

// A letter with more combining marks than the look-back: the cut walks back no further than it
// looks for a space, so each piece but the line's last is nearly full and cutting stays linear;
// a surrogate pair is still never parted.
TEST(TextBreaks, RunOfMarksLongerThanTheLookBackIsCutInNearlyFullPieces) {
    const QString acutes = u'a' + QString(10'000, QChar(0x0301));
    QString pairs = u'a' + QString(150, QChar(0x0301));
    for (int i = 0; i < 200; ++i) {
        pairs += QString(7, QChar(0x0301)) + QChar(0xD834) + QChar(0xDD65);
    }
    for (const QString& text : {acutes, pairs}) {
        const std::vector<Piece> pieces = piecesOf(text, 100);
        ASSERT_EQ(spelled(joined(text, 100)), spelled(text));
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            ASSERT_GE(pieces[i].text.size(), 100 - 100 / 8) << i;
            ASSERT_FALSE(pieces[i + 1].text.front().isLowSurrogate()) << i;
        }
    }
}

TEST(TextBreaks, PiecesPutBackTogetherGiveTheText) {
    QString text;
    for (int i = 0; i < 400; ++i) {
        text += QChar(u'a' + i % 26);
        if (i % 37 == 0) {
            text += QStringLiteral("\r\n");
        }
        if (i % 53 == 0) {
            text += QChar(0xD800);
        }
    }
    for (const qsizetype limit : {2, 3, 7, 64, 1000}) {
        EXPECT_EQ(spelled(joined(text, limit)), spelled(text)) << "limit " << limit;
    }
}

}  // namespace
