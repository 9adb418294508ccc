// A refused entry as the user sees it: a red frame, the reason as the tooltip, the typed text
// kept; and the field's own tooltip back once the mark is cleared.
#include "toolkit/EntryMark.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

QColor leftEdgeOf(QLineEdit& field) {
    const QImage look = field.grab().toImage();
    return look.pixelColor(0, look.height() / 2);
}

TEST(EntryMarkTest, AWrongEntryIsFramedInRedWithItsReasonAndTheMarkClearsBack) {
    QLineEdit field;
    field.setToolTip(QStringLiteral("Type a position"));
    field.resize(120, 24);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QTest::keyClicks(&field, QStringLiteral("half"));
    const QColor plainEdge = leftEdgeOf(field);

    tk::markEntryWrong(&field, QStringLiteral("\"half\" is not a number"));
    EXPECT_TRUE(tk::entryMarkedWrong(&field));
    EXPECT_EQ(leftEdgeOf(field), QColor(0xC0, 0x00, 0x00));
    EXPECT_EQ(field.toolTip(), QStringLiteral("\"half\" is not a number"));
    EXPECT_EQ(field.text(), QStringLiteral("half"));

    // A second refusal before any good entry replaces the reason, not the tooltip kept aside.
    tk::markEntryWrong(&field, QStringLiteral("\"halff\" is not a number"));
    EXPECT_EQ(field.toolTip(), QStringLiteral("\"halff\" is not a number"));

    tk::clearEntryMark(&field);
    EXPECT_FALSE(tk::entryMarkedWrong(&field));
    EXPECT_EQ(field.toolTip(), QStringLiteral("Type a position"));
    EXPECT_TRUE(field.styleSheet().isEmpty());
    EXPECT_EQ(leftEdgeOf(field), plainEdge);

    // Clearing a field that bears no mark leaves its tooltip alone, even one set since.
    field.setToolTip(QStringLiteral("Type a number from 0 to 1"));
    tk::clearEntryMark(&field);
    EXPECT_EQ(field.toolTip(), QStringLiteral("Type a number from 0 to 1"));
}

// A field with no tooltip of its own gets none back.
TEST(EntryMarkTest, AFieldWithoutATooltipHasNoneAfterTheMark) {
    QLineEdit field;
    tk::markEntryWrong(&field, QStringLiteral("Not a colour"));
    EXPECT_EQ(field.toolTip(), QStringLiteral("Not a colour"));
    tk::clearEntryMark(&field);
    EXPECT_TRUE(field.toolTip().isEmpty());
}

}  // namespace
