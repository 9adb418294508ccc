// KeyUp after every key release with the key and the shift state, the keys each kind of box
// refuses, and how each kind holds its text.
#include "TextBoxFixture.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <bit>
#include <ostream>
#include <stdexcept>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

// One row of the key table: the key to send, the modifiers held with it, and the shift value KeyUp
// must carry. In the rows, Shift counts 1, Control 2 and Alt 4, so all three together give 7.
struct KeyUpCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int shift;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeyUpCase; a failing case then prints its name instead of its raw bytes.
void PrintTo(const KeyUpCase& keyUp, std::ostream* out) {
    *out << keyUp.name;
}

class TextBoxKeyUp : public TextBoxTest, public ::testing::WithParamInterface<KeyUpCase> {};

TEST_P(TextBoxKeyUp, ReleaseRaisesKeyUpWithKeyAndShiftState) {
    const KeyUpCase& c = GetParam();
    QSignalSpy spy(box, &tk::TextBox::KeyUp);
    QTest::keyPress(box, c.key, c.modifiers);
    EXPECT_EQ(spy.count(), 0);
    QTest::keyRelease(box, c.key, c.modifiers);
    // Stops the test when nothing was raised, because the next lines index the first signal.
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), static_cast<int>(c.key));
    EXPECT_EQ(spy[0][1].toInt(), c.shift);
    // Then each held modifier key comes up and raises its own KeyUp.
    const int modifierKeys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    // The shift value has one bit for each held modifier, so its bit count is the number of extra
    // releases: 7 has three bits and gives four signals, 0 gives just one.
    EXPECT_EQ(spy.count(), 1 + std::popcount(static_cast<unsigned>(c.shift)));
    // Starts at 1 because signal 0 belongs to the key itself. The order in which the modifiers
    // come up is left open.
    for (qsizetype i = 1; i < spy.count(); ++i) {
        EXPECT_NE(std::find(std::begin(modifierKeys), std::end(modifierKeys), spy[i][0].toInt()),
                  std::end(modifierKeys));
    }
}

const KeyUpCase kKeyUps[] = {
    {"Letter", Qt::Key_A, Qt::NoModifier, 0},
    {"ShiftLetter", Qt::Key_A, Qt::ShiftModifier, 1},
    {"ControlDigit", Qt::Key_5, Qt::ControlModifier, 2},
    {"AltF4", Qt::Key_F4, Qt::AltModifier, 4},
    {"AllThree", Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
    {"Enter", Qt::Key_Return, Qt::NoModifier, 0},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 0},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, TextBoxKeyUp, ::testing::ValuesIn(kKeyUps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTest, KeyUpFollowsEveryTypedKeyAndNeverSettingTheText) {
    QSignalSpy spy(box, &tk::TextBox::KeyUp);
    box->setText(QStringLiteral("set\r\n"));
    box->setSelStart(2);
    box->setSelLength(1);
    EXPECT_EQ(spy.count(), 0);
    type(QStringLiteral("12"));
    press(Qt::Key_Return);
    // One signal each for 1, 2 and Enter; it also guards the index 2 read below.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][0].toInt(), static_cast<int>(Qt::Key_1));
    EXPECT_EQ(spy[2][0].toInt(), static_cast<int>(Qt::Key_Return));
}

TEST_F(TextBoxTest, FailingKeyUpHandlerEndsAtTheBox) {
    int calls = 0;
    QObject::connect(box, &tk::TextBox::KeyUp, box, [&calls] {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    type(QStringLiteral("ab"));
    // The second call shows that the first exception neither cut the connection nor kept the next
    // key from arriving.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(spelled(box->text()), "ab");
}

TEST_F(TextBoxTest, AutoRepeatedReleasesRaiseNoKeyUp) {
    QSignalSpy spy(box, &tk::TextBox::KeyUp);
    // The last argument marks the release as auto-repeated, which is why the event is built by
    // hand instead of with the key helpers.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QApplication::sendEvent(box, &repeated);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(TextBoxTest, TabMovesTheFocusInsteadOfTyping) {
    box->setText(QStringLiteral("ab"));
    press(Qt::Key_Tab);
    EXPECT_EQ(spelled(box->text()), "ab");
    EXPECT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_EQ(other->text(), QString());
}

TEST_F(TextBoxTest, MultiLineBoxShowsItsVerticalBarAndWrapsAtItsWidth) {
    EXPECT_TRUE(view()->verticalScrollBar()->isVisible());
    QString words;
    for (int i = 0; i < 60; ++i) {
        words += QStringLiteral("word ");
    }
    box->setText(words);
    // Lets pending layout and resize events run before the lines are counted.
    QApplication::processEvents();
    const QTextBlock block = view()->document()->firstBlock();
    // The 300 characters hold no break, so they form one block, and more than one line in it can
    // only come from wrapping.
    EXPECT_GT(block.layout()->lineCount(), 1);
    EXPECT_LE(view()->document()->documentLayout()->blockBoundingRect(block).width(),
              view()->viewport()->width());
}

class SingleLineBox : public TextBoxTest {
protected:
    SingleLineBox() : TextBoxTest(tk::TextBoxKind::SingleLine) {}
};

TEST_F(SingleLineBox, EnterDoesNothing) {
    box->setText(QStringLiteral("12"));
    box->setSelStart(1);
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    EXPECT_EQ(spelled(box->text()), "12");
    // The caret was between 1 and 2, so "132" proves that neither Enter key moved it.
    type(QStringLiteral("3"));
    EXPECT_EQ(spelled(box->text()), "132");
}

TEST_F(SingleLineBox, KeepsOneLineWithoutBarsOrWrapping) {
    // Without a space there is no word boundary to wrap at, and 300 digits are far wider than the
    // box.
    box->setText(QString(300, u'8'));
    QApplication::processEvents();
    EXPECT_FALSE(view()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view()->document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(SingleLineBox, OneLineFitsAReadoutNineteenPixelsHigh) {
    box->resize(25, 19);
    box->setText(QStringLiteral("255"));
    QApplication::processEvents();
    const QRect caret = view()->cursorRect();
    EXPECT_GE(caret.top(), 0);
    // QRect::bottom() is the last row inside the rectangle, so the limit is the height less one.
    EXPECT_LE(caret.bottom(), view()->viewport()->height() - 1);
}

}  // namespace
