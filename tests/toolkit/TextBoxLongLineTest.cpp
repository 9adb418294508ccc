// A long line of markup in the box wraps exactly as it does in a plain QPlainTextEdit of the same
// size and font, and the keys that work on lines and words land where they land there.
#include "TextBoxFixture.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <ostream>
#include <vector>

namespace {

using test_support::TextBoxTest;

const QString kSentence = QStringLiteral("Tintwright colours every character of this line. ");

// Gradient markup as the builder writes it for typed text: one code per character. With the
// sentence the text has spaces, where a line may wrap at a word.
QString gradientLine(qsizetype length, const QString& sentence = kSentence) {
    QString line;
    line.reserve(length + 13);
    for (qsizetype i = 0; line.size() < length; ++i) {
        const int step = static_cast<int>(i % 256);
        line += QStringLiteral("|cFF%1%2%3")
                    .arg(step, 2, 16, QChar(u'0'))
                    .arg(255 - step, 2, 16, QChar(u'0'))
                    .arg(0x0C, 2, 16, QChar(u'0'))
                    .toUpper();
        line += sentence[i % sentence.size()];
        line += QStringLiteral("|r");
    }
    line.truncate(length);
    return line;
}

// The place in the text where each visual line of the edit starts; every block is laid out.
std::vector<qsizetype> visualLineStarts(const QPlainTextEdit& edit, bool countBreaksAsOne) {
    std::vector<qsizetype> starts;
    QTextDocument* document = edit.document();
    qsizetype blockStart = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            starts.push_back(blockStart + layout->lineAt(i).textStart());
        }
        // One line of text never holds a break, so the blocks of the box stand for nothing.
        blockStart += block.length() - (countBreaksAsOne ? 0 : 1);
    }
    return starts;
}

class TextBoxAgainstPlain : public TextBoxTest {
protected:
    TextBoxAgainstPlain() {
        plain = new QPlainTextEdit(&window);
        plain->setGeometry(box->geometry());
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        plain->setTabChangesFocus(true);
        plain->show();
        boxView = view();
    }

    void setBoth(const QString& text) {
        box->setText(text);
        plain->setPlainText(text);
        QApplication::processEvents();
    }

    // The key in both, from the same caret; the box must end where the plain edit ends.
    void expectSameKey(int caret, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        box->setFocus();
        caretAt(caret);
        QTest::keyClick(box, key, modifiers);
        plain->setFocus();
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(caret);
        plain->setTextCursor(cursor);
        QTest::keyClick(plain, key, modifiers);
        const QTextCursor after = plain->textCursor();
        EXPECT_EQ(box->selStart(), after.selectionStart()) << "from " << caret;
        EXPECT_EQ(box->selLength(), after.selectionEnd() - after.selectionStart())
            << "from " << caret;
    }

    QPlainTextEdit* plain = nullptr;
    QPlainTextEdit* boxView = nullptr;
};

struct LineLength {
    const char* name;
    qsizetype length;
};

void PrintTo(const LineLength& row, std::ostream* out) {
    *out << row.name;
}

class TextBoxWraps : public TextBoxAgainstPlain,
                     public ::testing::WithParamInterface<LineLength> {};

TEST_P(TextBoxWraps, ALineWrapsWhereThePlainEditWrapsIt) {
    const QString line = gradientLine(GetParam().length);
    setBoth(line);
    ASSERT_EQ(box->text(), line);
    ASSERT_NE(boxView, nullptr);
    const std::vector<qsizetype> expected = visualLineStarts(*plain, true);
    const std::vector<qsizetype> shown = visualLineStarts(*boxView, false);
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected);
}

const LineLength kLineLengths[] = {
    {"OneCode", 13},           {"Short", 1000},        {"JustUnder4000", 3999},
    {"Exactly4000", 4000},     {"JustOver4000", 4001}, {"FourHundredCharacters", 5200},
    {"TwelveThousand", 12000}, {"ThirtyTwoK", 32768},  {"JustUnder64K", 65535},
    {"SixtyFourK", 65536},
};

INSTANTIATE_TEST_SUITE_P(Lengths, TextBoxWraps, ::testing::ValuesIn(kLineLengths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxAgainstPlain, LinesAroundALongLineWrapAsInThePlainEdit) {
    const QString text = QStringLiteral("first\r\n") + gradientLine(20000) +
                         QStringLiteral("\r\nlast") + gradientLine(7000);
    setBoth(text);
    EXPECT_EQ(visualLineStarts(*boxView, true), visualLineStarts(*plain, true));
}

// Lines of 1040 units with a short one between each two, as a gradient build of an input with a
// break every 80 characters: a line wraps to many rows, so each block laid out beyond the view
// lengthens the scroll bar's range.
QString wrappedLines() {
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += gradientLine(1040) + QStringLiteral("\r|r\n");
    }
    return text;
}

// Whatever caret the box had, a new text lays out what the plain edit lays out for it, so the
// scroll bar's range and every place a drag of the thumb lands are the plain edit's.
TEST_F(TextBoxAgainstPlain, ANewTextGetsThePlainEditsScrollRange) {
    const QString text = wrappedLines();
    const struct {
        const char* name;
        int selStart;
        int selLength;
    } kBefore[] = {{"CaretAtStart", 0, 0}, {"CaretInside", 50000, 0}, {"AllSelected", 0, -1}};
    for (const auto& before : kBefore) {
        SCOPED_TRACE(before.name);
        box->setText(QStringLiteral("earlier\r\n") + text);
        select(before.selStart,
               before.selLength < 0 ? static_cast<int>(box->text().size()) : before.selLength);
        setBoth(text);
        EXPECT_EQ(boxView->verticalScrollBar()->maximum(), plain->verticalScrollBar()->maximum());
        EXPECT_EQ(boxView->verticalScrollBar()->value(), 0);
        EXPECT_EQ(box->selStart(), 0);
        EXPECT_EQ(box->selLength(), 0);
        EXPECT_EQ(box->text(), text);
    }
}

// Places where a line of 5200 units without a space used to be held as two blocks, cut in the
// middle of a code, and their neighbours.
class TextBoxAtFormerJoin : public TextBoxAgainstPlain {
protected:
    TextBoxAtFormerJoin() {
        setBoth(gradientLine(5200, QStringLiteral("abcdefghijklmnopqrstuvwxyz")));
    }

    static constexpr int kCarets[] = {3990, 3999, 4000, 4001, 4004, 4010};
};

TEST_F(TextBoxAtFormerJoin, HomeAndEndGoToTheEdgesOfTheVisualLine) {
    for (const int caret : kCarets) {
        expectSameKey(caret, Qt::Key_Home, Qt::NoModifier);
        expectSameKey(caret, Qt::Key_End, Qt::NoModifier);
        expectSameKey(caret, Qt::Key_Home, Qt::ShiftModifier);
        expectSameKey(caret, Qt::Key_End, Qt::ShiftModifier);
    }
}

TEST_F(TextBoxAtFormerJoin, ControlArrowsStopAtTheSameWords) {
    for (const int caret : kCarets) {
        expectSameKey(caret, Qt::Key_Left, Qt::ControlModifier);
        expectSameKey(caret, Qt::Key_Right, Qt::ControlModifier);
        expectSameKey(caret, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        expectSameKey(caret, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        expectSameKey(caret, Qt::Key_Up, Qt::NoModifier);
        expectSameKey(caret, Qt::Key_Down, Qt::NoModifier);
    }
}

TEST_F(TextBoxAtFormerJoin, DoubleClickSelectsTheSameWord) {
    for (const int caret : kCarets) {
        QTextCursor at = plain->textCursor();
        at.setPosition(caret);
        plain->setTextCursor(at);
        const QPoint plainPoint = plain->cursorRect().center() + QPoint(2, 0);
        QTest::mouseDClick(plain->viewport(), Qt::LeftButton, Qt::NoModifier, plainPoint);
        const QTextCursor selected = plain->textCursor();

        caretAt(caret);
        const QPoint boxPoint = boxView->cursorRect().center() + QPoint(2, 0);
        QTest::mouseDClick(boxView->viewport(), Qt::LeftButton, Qt::NoModifier, boxPoint);
        EXPECT_EQ(box->selStart(), selected.selectionStart()) << "at " << caret;
        EXPECT_EQ(box->selLength(), selected.selectionEnd() - selected.selectionStart())
            << "at " << caret;
    }
}

}  // namespace
