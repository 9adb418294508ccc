// The text of a box reads back exactly as it was set, for every string, and the selection counts
// in the units of that text.
#include "TextBoxFixture.h"

#include "toolkit/TextBreaks.h"
#include "toolkit/TextLines.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <ostream>
#include <random>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

// The largest length a single block may have, as an int so that it can be used directly in lengths
// and selection positions. The long cases are sized from it, so they stay just under, at or over
// the limit if the limit changes.
constexpr int kLong = static_cast<int>(tk::TextLines::kMaxBlockLength);

// Appends the codes one by one with no conversion, so a NUL in the middle or half of a surrogate
// pair survives. A string literal cannot spell a lone surrogate.
QString units(std::initializer_list<char16_t> codes) {
    QString text;
    for (const char16_t code : codes) {
        text += QChar(code);
    }
    return text;
}

// A line of markup with no space in it, as a gradient build writes it.
QString markupLine(int characters) {
    QString line;
    for (int i = 0; line.size() < characters; ++i) {
        // Each piece is 13 units long, and the remainder keeps the number within six hex digits.
        line += QStringLiteral("|cFF%1a|r").arg(i % 0x1000000, 6, 16, QChar(u'0')).toUpper();
    }
    // The loop stops at or past the wanted length, so the last piece may be cut in the middle: for
    // 10 characters it makes one piece of 13 and drops three.
    line.truncate(characters);
    return line;
}

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
struct RoundTrip {
    const char* name;
    QString text;
};

// GoogleTest finds this by argument lookup and prints the short name in place of a text that can
// be several blocks long.
void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << trip.name;
}

class TextBoxRoundTrip : public TextBoxTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(TextBoxRoundTrip, TextReadsBackAsSet) {
    box->setText(GetParam().text);
    EXPECT_EQ(spelled(box->text()), spelled(GetParam().text));
}

TEST_P(TextBoxRoundTrip, SingleLineBoxKeepsItToo) {
    tk::TextBox single(tk::TextBoxKind::SingleLine);
    single.setText(GetParam().text);
    EXPECT_EQ(spelled(single.text()), spelled(GetParam().text));
}

// The old text has breaks of its own, so a break or line left behind would show, most plainly in
// the empty case. The selection must also be back at the start with no length.
TEST_P(TextBoxRoundTrip, SettingAgainReplacesEverything) {
    box->setText(QStringLiteral("old\r\ntext\n"));
    box->setText(GetParam().text);
    EXPECT_EQ(spelled(box->text()), spelled(GetParam().text));
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->selLength(), 0);
}

// The long cases put awkward content across the places where a line can be cut. In
// LongLinePairAtEveryPlace the pairs start at kLong + 5. With blocks of 65536 units, offset 131072
// lies 65531 units after that, an odd distance, so it falls between the two halves of a pair.
// LongLineWithSpaces swaps five units for five, which keeps its length at 3 * kLong.
const RoundTrip kRoundTrips[] = {
    {"Empty", QString()},
    {"Plain", QStringLiteral("Hello, world")},
    {"CrLf", QStringLiteral("a\r\nb")},
    {"LoneCr", QStringLiteral("a\rb")},
    {"LoneLf", QStringLiteral("a\nb")},
    {"LfThenCr", QStringLiteral("a\n\rb")},
    {"CrThenCrLf", QStringLiteral("a\r\r\nb")},
    {"StartsWithBreak", QStringLiteral("\r\nabc")},
    {"EndsWithBreak", QStringLiteral("abc\n")},
    {"OnlyBreaks", QStringLiteral("\r\n\r\n\n\r\r\n")},
    {"LineSeparator", QStringLiteral("a\u2028b")},
    {"ParagraphSeparator", QStringLiteral("a\u2029b\u2029")},
    {"NoBreakSpace", QStringLiteral("a\u00a0\u00a0b")},
    {"Nul", units({u'a', 0, u'b', 0})},
    {"LoneHighSurrogate", units({u'a', 0xD800, u'b'})},
    {"LoneLowSurrogate", units({0xDC00, u'b'})},
    {"SurrogatesReversed", units({0xDC00, 0xD800})},
    {"SurrogatePair", units({0xD83D, 0xDE00})},
    {"FrameCharacters", units({u'a', 0xFDD0, u'b', 0xFDD1, u'c', 0xFDD0, 0xFDD1})},
    {"ObjectReplacementAndBom", units({0xFFFC, 0xFEFF, 0xFFFF, u'\t'})},
    {"GradientOfTwoLines",
     QStringLiteral("|cFF000000a|r|cFF0A0000\r|r|cFF140000\n|r|cFF1E0000b|r")},
    {"LongLine", markupLine(3 * kLong + 17)},
    {"LongLineWithSpaces", QString(3 * kLong, u'w').replace(QStringLiteral("wwwww"), "ww ww")},
    {"LongLinePairAtEveryPlace",
     QString(kLong + 5, u'x') + units({0xD83D, 0xDE00}).repeated(kLong)},
    {"LongLinesAndBreaks",
     markupLine(kLong + 1) + QStringLiteral("\r\n\r") + markupLine(kLong) + u'\n'},
};

INSTANTIATE_TEST_SUITE_P(Strings, TextBoxRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Random mixes of letters and of every code unit the box must keep apart.
TEST_F(TextBoxTest, RandomStringsReadBackAsSet) {
    // CR and LF are listed twice, so four picks in twenty are one of them and CR LF, LF CR and
    // runs of breaks turn up often.
    const char16_t alphabet[] = {u'a',   u'b',   u' ',   u'\t',  u'\r',  u'\n',  0x2028,
                                 0x2029, 0x00A0, 0,      0xD800, 0xDC00, 0xD83D, 0xDE00,
                                 0xFDD0, 0xFDD1, 0xFFFC, u'|',   u'\r',  u'\n'};
    // The fixed seed makes each run draw the same strings, so a failing round number can be
    // reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pick(0, std::size(alphabet) - 1);
    for (int round = 0; round < 300; ++round) {
        // Every tenth string is long enough to be held in several blocks.
        const int length = round % 10 == 9 ? kLong * 2 + round : round % 60;
        QString text;
        for (int i = 0; i < length; ++i) {
            // In the long rounds only every fiftieth unit is drawn from the alphabet and the rest
            // are plain letters. Short rounds draw every unit, and rounds 0, 60, 120 and so on
            // give an empty text.
            text += QChar(round % 10 == 9 && i % 50 != 0 ? u'm' : alphabet[pick(random)]);
        }
        box->setText(text);
        ASSERT_EQ(spelled(box->text()), spelled(text)) << "round " << round;
    }
}

// The start of the text, read after an edit from the blocks it lies in, is the start of the
// whole text: cut inside a CR LF, at each kind of break, inside a line longer than a block and
// past the end.
TEST_F(TextBoxTest, TextStartIsTheStartOfTheTextAfterAnEdit) {
    const QString set =
        QStringLiteral("ab\r\ncd\ref\n") + markupLine(kLong + 5) + QStringLiteral("\r\nend");
    // Places in the text after the typed x, which moves everything up by one: 4 lies inside the
    // first CR LF, 8 right after the lone CR, 11 right after the lone LF, kLong + 11 one block's
    // length into the markup, kLong + 17 inside the last CR LF, and kLong + 30 past the end at
    // kLong + 21.
    const qsizetype cuts[] = {0,          1,          3,          4,          5,         6,
                              7,          8,          9,          10,         11,        kLong,
                              kLong + 11, kLong + 16, kLong + 17, kLong + 30, 10 * kLong};
    for (const qsizetype cut : cuts) {
        box->setText(set);
        caretAt(0);
        QTest::keyClicks(box, QStringLiteral("x"));
        const QString whole = QStringLiteral("x") + set;
        // This has to come before text() is called, because the box keeps the whole text once it
        // has been made. The same cut is read again afterwards to cover that second path.
        EXPECT_EQ(spelled(box->textStart(cut)), spelled(whole.left(cut))) << cut;
        ASSERT_EQ(spelled(box->text()), spelled(whole));
        EXPECT_EQ(spelled(box->textStart(cut)), spelled(whole.left(cut))) << "listed " << cut;
    }
}

TEST_F(TextBoxTest, SelectionCountsACrLfAsTwoAndALoneBreakAsOne) {
    box->setText(QStringLiteral("ab\r\ncd\nef\rgh"));
    // Offsets: a0 b1 CR2 LF3 c4 d5 LF6 e7 f8 CR9 g10 h11. Three units from 4 are therefore c, d
    // and the lone LF.
    select(4, 3);
    EXPECT_EQ(box->selStart(), 4);
    EXPECT_EQ(box->selLength(), 3);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(spelled(clipboardText()), "cd\\n");

    select(2, 6);
    EXPECT_EQ(box->selLength(), 6);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(spelled(clipboardText()), "\\r\\ncd\\ne");

    caretAt(10);
    type(QStringLiteral("X"));
    EXPECT_EQ(spelled(box->text()), "ab\\r\\ncd\\nef\\rXgh");
}

TEST_F(TextBoxTest, SelectionFollowsTheUsersShiftArrows) {
    box->setText(QStringLiteral("a\r\nb\nc"));
    caretAt(1);
    // One key press steps over the whole CR LF, so the length grows by two. The next two presses
    // add b and the lone LF, which gives four.
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->selStart(), 1);
    EXPECT_EQ(box->selLength(), 2);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->selLength(), 4);
}

// The text has six units, so a start of 100 becomes 6, and a length of 1000 from 1 becomes 5. A
// negative start becomes 0 and a negative length selects nothing.
TEST_F(TextBoxTest, SelectionIsClampedToTheText) {
    box->setText(QStringLiteral("ab\r\ncd"));
    caretAt(100);
    EXPECT_EQ(box->selStart(), 6);
    EXPECT_EQ(box->selLength(), 0);
    caretAt(-5);
    EXPECT_EQ(box->selStart(), 0);
    select(1, 1000);
    EXPECT_EQ(box->selStart(), 1);
    EXPECT_EQ(box->selLength(), 5);
    select(3, -2);
    EXPECT_EQ(box->selLength(), 0);
}

// Offset 3 lies between the CR and the LF. A caret there moves back to 2, while a selection ending
// there grows to 4, so two units from 1 become three.
TEST_F(TextBoxTest, SelectionAcrossACrLfTakesTheWholeBreak) {
    box->setText(QStringLiteral("ab\r\ncd"));
    caretAt(3);
    EXPECT_EQ(box->selStart(), 2);
    select(1, 2);
    EXPECT_EQ(box->selLength(), 3);
}

TEST_F(TextBoxTest, SettingTheSelectionStartDropsTheLength) {
    box->setText(QStringLiteral("abcdef"));
    select(1, 3);
    caretAt(2);
    EXPECT_EQ(box->selStart(), 2);
    EXPECT_EQ(box->selLength(), 0);
}

TEST_F(TextBoxTest, SelectionOfALongLineCountsOnlyItsCharacters) {
    const QString line = markupLine(3 * kLong);
    box->setText(line);
    // The stretch runs from kLong - 2 to 2 * kLong + 2, past two multiples of the block length.
    // Neither the count nor the copied text may gain anything where one block ends and the next
    // begins.
    select(kLong - 2, kLong + 4);
    EXPECT_EQ(box->selStart(), kLong - 2);
    EXPECT_EQ(box->selLength(), kLong + 4);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(spelled(clipboardText()), spelled(line.mid(kLong - 2, kLong + 4)));
}

// Appending lays only the tail into the document, so each case is checked against a second box
// given the whole text at once: the same text, the same blocks, no undo, and the same result of
// removing each break and undoing that. The view goes back to the start, as it does when the
// text is set.
struct Append {
    const char* name;
    QString before;
    QString tail;
    // When set, a letter is typed after the first character before appending, so the box enters
    // the append with an edited document and something to undo.
    bool editedBefore = false;
};

void PrintTo(const Append& append, std::ostream* out) {
    *out << append.name;
}

class TextBoxAppend : public TextBoxTest, public ::testing::WithParamInterface<Append> {
protected:
    // Reads the blocks of the editor held inside the box, since the box's own text does not show
    // where a long line was cut.
    static QStringList blocksOf(const tk::TextBox& box) {
        QStringList blocks;
        const QTextDocument* document = box.findChild<QPlainTextEdit*>()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            blocks.append(block.text());
        }
        return blocks;
    }
};

TEST_P(TextBoxAppend, GivesWhatSettingTheWholeTextGives) {
    const Append& append = GetParam();
    box->setText(append.before);
    QString before = append.before;
    if (append.editedBefore) {
        caretAt(1);
        type(QStringLiteral("e"));
        before.insert(1, u'e');
    }
    int changes = 0;
    // Connected after the text is set and the letter typed, so only the append is counted.
    QObject::connect(box, &tk::TextBox::Change, [&] { ++changes; });
    // Moves the caret, and the view where there is room to scroll, so that the zeros checked below
    // come from the append.
    caretAt(1);
    wheel(-3);
    box->appendText(append.tail);
    // Shares the fixture's window so that the keyboard focus can pass between the two boxes. As a
    // local it is destroyed before that window, which removes it from the window's children.
    tk::TextBox whole(tk::TextBoxKind::MultiLine, &window);
    whole.setText(before + append.tail);

    ASSERT_EQ(spelled(box->text()), spelled(before + append.tail));
    EXPECT_EQ(blocksOf(*box), blocksOf(whole));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(view()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(view()->document()->isUndoAvailable());

    const QString text = whole.text();
    for (qsizetype at = 1; at < text.size(); ++at) {
        // Stops only right after a break and never inside a CR LF: in "a\r\nb" place 2 is passed
        // over and 3 is tried. A break followed by a separate LF is passed over too, so "a\n\nb"
        // is tried only at 3.
        if (!tk::isBreakCharacter(text[at - 1]) || text[at] == u'\n') {
            continue;
        }
        box->setSelStart(static_cast<int>(at));
        press(Qt::Key_Backspace);
        whole.setFocus();
        whole.setSelStart(static_cast<int>(at));
        QTest::keyClick(&whole, Qt::Key_Backspace);
        ASSERT_EQ(spelled(box->text()), spelled(whole.text())) << "Backspace at " << at;
        undo();
        EXPECT_EQ(spelled(box->text()), spelled(text)) << "undone at " << at;
        // Both boxes must be back at the full text before the next place is tried, as the places
        // are offsets into it.
        QTest::keySequence(&whole, QKeySequence::Undo);
        box->setFocus();
    }
}

// The lengths sit on either side of the limit: kLong - 5 and 10 meet in a line five units too long
// for one block, while kLong - 10 and 10 fill one exactly. In LfAfterCrMakesCrLf the tail's first
// unit turns the last lone CR into a CR LF, so the old end of the text changes meaning.
const Append kAppends[] = {
    {"ToEmpty", QString(), QStringLiteral("a\rb\nc")},
    {"NothingToText", QStringLiteral("a\r\nb\n"), QString()},
    {"AfterLoneCr", QStringLiteral("a\r"), QStringLiteral("b\nc\r\n")},
    {"LfAfterCrMakesCrLf", QStringLiteral("a\rb\r"), QStringLiteral("\nc")},
    {"LfAfterLf", QStringLiteral("a\n"), QStringLiteral("\nb")},
    {"GradientTwice", QStringLiteral("|cFF000000a|r|cFF0A0000\r|r|cFF140000\n|r"),
     QStringLiteral("|cFF000000a|r|cFF0A0000\r|r|cFF140000\n|r")},
    {"SeparatorsAndFrames", QStringLiteral("a\u2029b\u2028"), units({0xFDD0, u'c', 0xFDD1})},
    {"MeetingLinesTooLongTogether", markupLine(kLong - 5), markupLine(10) + u'\n'},
    {"MeetingLinesJustFit", QStringLiteral("a\n") + markupLine(kLong - 10), markupLine(10)},
    {"LongLineInTail", QStringLiteral("x\n"), markupLine(kLong + 3) + QStringLiteral("\ry")},
    {"AfterLongLine", markupLine(2 * kLong + 1) + u'\n', QStringLiteral("ab\rc")},
    // The typed letter makes the first line longer than a block, which setting the text cuts.
    {"AfterAnEdit", markupLine(kLong) + QStringLiteral("\rc"), QStringLiteral("\nd\re"), true},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextBoxAppend, ::testing::ValuesIn(kAppends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
