/*
 * Clicks the two buttons that copy a colour between the window's colour editors, and checks the
 * colour that arrives, the order in which its channels arrive and that the source keeps its own.
 * The parameterised tests run once in each direction, and the parameter picks the source, the
 * target and the button. A listener on the target's PropertyChanged signal records a snapshot at
 * each notification, so the states in between are checked as well as the last one. The final test
 * builds a gradient from a copied colour.
 */
#include "MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

namespace {

using test_support::EditorControls;
using test_support::WindowUnderTest;

struct Channels {
    int red;
    int green;
    int blue;
    bool operator==(const Channels&) const = default;
};

// Channel values run one above the numbers typed into the boxes: typing 10 gives 11, and black
// reads as {1, 1, 1}.
Channels channelsOf(const EditorControls& editor) {
    return {editor.control->RGB_red(), editor.control->RGB_green(), editor.control->RGB_blue()};
}

// What the target editor showed at each of its property-changed notifications.
struct Notice {
    QString property;
    Channels channels;
    bool operator==(const Notice&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Notice.
void PrintTo(const Notice& notice, std::ostream* os) {
    *os << notice.property.toStdString() << " at " << notice.channels.red << ","
        << notice.channels.green << "," << notice.channels.blue;
}

struct Direction {
    const char* name;
    bool startToEnd;
};

void PrintTo(const Direction& param, std::ostream* os) {
    *os << param.name;
}

class SyncTest : public ::testing::TestWithParam<Direction> {};

TEST_P(SyncTest, CopiesRedThenGreenThenBlueIntoTheOtherEditor) {
    WindowUnderTest w;
    const bool startToEnd = GetParam().startToEnd;
    const EditorControls& source = startToEnd ? w.ColorControl1 : w.ColorControl2;
    const EditorControls& target = startToEnd ? w.ColorControl2 : w.ColorControl1;
    WindowUnderTest::typeOver(source.Text1, QStringLiteral("10"));
    WindowUnderTest::typeOver(source.Text2, QStringLiteral("20"));
    WindowUnderTest::typeOver(source.Text3, QStringLiteral("30"));
    ASSERT_EQ(channelsOf(source), (Channels{11, 21, 31}));

    QList<Notice> notices;
    // Connected only after the source has been typed in, so the list holds just what the click
    // causes. The snapshot is taken inside the signal: if all three channels were set before the
    // first notification, that one would already read {11, 21, 31}.
    QObject::connect(target.control, &tk::Component::PropertyChanged, target.control,
                     [&](const QString& name) {
                         notices.append({name, channelsOf(target)});
                     });
    w.click(startToEnd ? w.Command6 : w.Command7);

    const QList<Notice> expected = {{QStringLiteral("RGB_red"), {11, 1, 1}},
                                    {QStringLiteral("RGB_green"), {11, 21, 1}},
                                    {QStringLiteral("RGB_blue"), {11, 21, 31}}};
    EXPECT_EQ(notices, expected);
    EXPECT_EQ(target.Red->position(), 11);
    EXPECT_EQ(target.green->position(), 21);
    EXPECT_EQ(target.blue->position(), 31);
    EXPECT_EQ(target.Text1->text(), QStringLiteral("10"));
    EXPECT_EQ(target.Text2->text(), QStringLiteral("20"));
    EXPECT_EQ(target.Text3->text(), QStringLiteral("30"));
    // Red is the lowest byte and each byte is one below its channel: 10, 20 and 30 are 0x0A, 0x14
    // and 0x1E.
    EXPECT_EQ(target.control->RGB_color(), 0x001E140Au);
    EXPECT_EQ(channelsOf(source), (Channels{11, 21, 31}));
}

TEST_P(SyncTest, SameColourChangesNothingVisible) {
    WindowUnderTest w;
    const EditorControls& target = GetParam().startToEnd ? w.ColorControl2 : w.ColorControl1;
    w.click(GetParam().startToEnd ? w.Command6 : w.Command7);
    EXPECT_EQ(channelsOf(target), (Channels{1, 1, 1}));
    // The read-outs keep their start text "1": no slider moved, so none was rewritten.
    EXPECT_EQ(target.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(target.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(target.Text3->text(), QStringLiteral("1"));
    EXPECT_EQ(target.control->RGB_color(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothWays, SyncTest,
                         ::testing::Values(Direction{"StartToEnd", true},
                                           Direction{"EndToStart", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start editor opens on black, so the first letter is red only if the copy from the end editor
// came before the build.
TEST(SyncTest, GradientFollowsTheCopiedColour) {
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    WindowUnderTest::typeOver(w.ColorControl2.Text1, QStringLiteral("255"));
    w.click(w.Command5);
    w.click(w.Command7);
    w.click(w.Command1);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00FF0000a|r|c00FF0000b|r"));
}

}  // namespace
