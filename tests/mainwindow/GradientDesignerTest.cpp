// The Gradient Designer through the window: F3 and the output box's menu open it, its stop bar
// answers the mouse and the keys alone and paints the gradient as it will be written, typed
// entries are taken or refused, Build and Add are undoable commands like Build It and Add To
// (and with two stops in rgb Build writes exactly what Build It writes), and the copied command
// line makes tintwright-cli write the same output.
#include "MainWindowHarness.h"
#include "editor/ColourWell.h"
#include "mainwindow/AlphaIndex.h"
#include "mainwindow/GameCanvas.h"
#include "mainwindow/GradientDesigner.h"
#include "mainwindow/StopBar.h"
#include "support/ContextMenu.h"
#include "support/StartedProgram.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <optional>
#include <random>
#include <vector>

namespace {

using mainwindow::GradientDesigner;
using mainwindow::StopBar;
using test_support::WindowUnderTest;

// Looks the designer up by object name among the main window's children. It gives null until the
// designer has been opened once, and the same object afterwards, even while it is closed.
GradientDesigner* designerOf(const WindowUnderTest& w) {
    return w.window->findChild<GradientDesigner*>(QStringLiteral("GradientDesigner"));
}

// Opens the designer the way a user does: the key goes to the focused input box of an active
// window. The wait for exposure matters because the tests grab pixels and click at coordinates
// straight afterwards. The checks in here are EXPECT because ASSERT only compiles in a function
// returning void, so a designer that was not found comes back as null and each caller asserts on
// it.
GradientDesigner* openWithF3(WindowUnderTest& w) {
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_F3);
    GradientDesigner* designer = designerOf(w);
    if (designer != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer));
    }
    return designer;
}

// Finds a child by type and object name together, so a part that was renamed or changed its class
// fails here with the name in the message.
template <typename T>
T* partOf(QWidget* window, const char* name) {
    T* part = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

// The editors count a channel from 1 to 256, one above the byte the design holds: 256, 1, 1
// arrives in the designer as {255, 0, 0}, and 17, 33, 49 as {16, 32, 48}.
void setEditor(editor::ColorControl* editor, int red, int green, int blue) {
    editor->setRGB_red(red);
    editor->setRGB_green(green);
    editor->setRGB_blue(blue);
}

// Gives the positions in stop order, without the colours, so that one comparison checks the number
// of stops, their order and their exact values.
std::vector<double> positionsOf(const GradientDesigner& designer) {
    std::vector<double> positions;
    for (const markup::DesignStop& stop : designer.design().stops) {
        positions.push_back(stop.position);
    }
    return positions;
}

// Maps a position to the pixel column that StopBar itself uses for it, at half the strip's height.
// A column is a whole pixel, so a stop placed through this point is only near the position asked
// for; the mouse tests therefore allow 0.01.
QPoint stripPoint(const StopBar& bar, double position) {
    return {mainwindow::core::pixelOfPosition(bar.strip(), position),
            StopBar::kMargin / 2 + StopBar::kStripHeight / 2};
}

// The rectangle is asked for at each call because a handle moves with its stop. The index is the
// place in the stop order, which may change after a stop is added or removed.
QPoint handlePoint(const StopBar& bar, std::size_t index) {
    return bar.handleRect(index).center();
}

// A chooser standing in for the colour dialog: it counts its calls and gives back one colour
// (0x00BBGGRR) or a cancel.
struct FakeChooser {
    int calls = 0;
    // Empty means that the dialog is cancelled. It is read at the time of the call, so a test can
    // change the answer after handing the request over.
    std::optional<std::uint32_t> colour;
    // The function returned holds a pointer to this object, so the fake must stay where it is,
    // uncopied, for as long as the designer may ask for a colour.
    GradientDesigner::ColourRequest request() {
        return [this](QWidget*, std::int16_t centreFlag) {
            ++calls;
            EXPECT_EQ(centreFlag, -1);
            // A default-constructed result is what a cancelled dialog gives back; one with a
            // colour in it is an accepted choice.
            return colour ? editor::ColorPickResult{*colour, 0} : editor::ColorPickResult{};
        };
    }
};

// Goes through both ways of opening with a close in between, then shows that the editors are
// copied into the design at the opening and on request, and not followed live.
TEST(GradientDesignerWindow, F3AndTheOutputMenuOpenOneWindowStartingFromTheEditors) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 256, 1, 1);
    setEditor(w.ColorControl2.control, 1, 1, 256);
    w.HScroll2->setPosition(129);
    // Nothing has made the designer yet. Together with the count of one at the end, this shows
    // that the menu reuses the window F3 made.
    ASSERT_EQ(designerOf(w), nullptr);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    // It is a top-level window and still a child of the main window. The parent link is what lets
    // findChild reach it, and by Qt's rules the main window deletes it.
    EXPECT_TRUE(designer->isWindow());
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("Gradient Designer"));
    EXPECT_EQ(designer->parentWidget(), w.window.get());
    EXPECT_EQ(designer->windowModality(), Qt::NonModal);
    EXPECT_EQ(designer->design().stops,
              (std::vector<markup::DesignStop>{{0, {255, 0, 0}}, {1, {0, 0, 255}}}));
    // Slider position 129 is the alpha index 129, the byte 0x80.
    EXPECT_EQ(designer->design().alpha, 0x80);

    // Closing hides the window and keeps the object, so the pointer stays good. Without this step
    // the visibility check after the menu would pass even if the menu entry did nothing.
    designer->close();
    QMenu* menu = test_support::openContextMenu(w.Text2);
    ASSERT_NE(menu, nullptr);
    QAction* open = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Gradient Designer\u2026")) {
            open = action;
        }
    }
    // The entry is found by its visible text, including the single ellipsis character U+2026;
    // three full stops in the menu would not match.
    ASSERT_NE(open, nullptr);
    open->trigger();
    menu->close();
    EXPECT_TRUE(designer->isVisible());
    EXPECT_EQ(w.window->findChildren<GradientDesigner*>().size(), 1);

    // "From editors" takes the editors again, and only when asked.
    setEditor(w.ColorControl1.control, 17, 33, 49);
    // The editor now holds another colour, but the design still has the red it took when it
    // opened.
    EXPECT_EQ(designer->design().stops[0].colour, (markup::Rgb{255, 0, 0}));
    WindowUnderTest::click(partOf<QPushButton>(designer, "FromEditors"));
    EXPECT_EQ(designer->design().stops[0].colour, (markup::Rgb{16, 32, 48}));
}

// One design is carried through the whole test, so each step depends on the stops the last one
// left: two, then three after the click, then two and finally one after the removals.
TEST(GradientDesignerStopBar, MouseAddsDragsRecoloursAndDeletes) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 1, 1, 1);
    setEditor(w.ColorControl2.control, 201, 101, 1);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    FakeChooser fake;
    // The chooser's colour has red in the lowest byte, so 0x00302010 reads as red 0x10, green
    // 0x20, blue 0x30, which is what the double-click is checked for further down.
    fake.colour = 0x00302010;
    // Has to come before the double-click, so that the request is answered by the fake and no
    // dialog waits for a user.
    designer->setColourRequest(fake.request());
    auto* bar = partOf<StopBar>(designer, "StopBar");
    QSignalSpy changes(bar, &StopBar::designChanged);

    // A click on the strip halfway adds a stop in the colour shown there.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, stripPoint(*bar, 0.5));
    ASSERT_EQ(designer->design().stops.size(), 3u);
    const markup::DesignStop added = designer->design().stops[1];
    EXPECT_NEAR(added.position, 0.5, 0.01);
    // Samples at the position the stop really took and not at 0.5, since the click was rounded to
    // a pixel and a neighbouring column may show another colour.
    const QColor shown = bar->grab().toImage().pixelColor(stripPoint(*bar, added.position));
    EXPECT_EQ(added.colour, (markup::Rgb{static_cast<std::uint8_t>(shown.red()),
                                         static_cast<std::uint8_t>(shown.green()),
                                         static_cast<std::uint8_t>(shown.blue())}));
    // Red runs from 0 to 200 over the strip, so halfway is 100. The position may be off by 0.01,
    // which is 2 in red, hence the tolerance.
    EXPECT_NEAR(added.colour.red, 100, 2);
    EXPECT_EQ(bar->selected(), 1u);
    EXPECT_EQ(partOf<QLineEdit>(designer, "StopColour")->text(),
              mainwindow::colourText(added.colour));

    // A drag past the last stop's position moves the stop there and keeps it selected.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handlePoint(*bar, 1));
    // The target of 0.25 lies between the neighbours at 0 and 1, so the order of the stops is
    // unchanged and index 1 still means the dragged stop.
    QTest::mouseMove(bar, stripPoint(*bar, 0.25));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, stripPoint(*bar, 0.25));
    EXPECT_NEAR(designer->design().stops[1].position, 0.25, 0.01);
    EXPECT_EQ(designer->design().stops[1].colour, added.colour);
    // The field holds the position as text, so it is compared within the rounding of that text and
    // not bit for bit.
    EXPECT_NEAR(partOf<QLineEdit>(designer, "StopPosition")->text().toDouble(),
                designer->design().stops[1].position, 1e-6);

    // A double-click on the first handle opens the dialog on it and takes its colour.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, handlePoint(*bar, 0));
    EXPECT_EQ(fake.calls, 1);
    EXPECT_EQ(bar->selected(), 0u);
    EXPECT_EQ(designer->design().stops[0].colour, (markup::Rgb{0x10, 0x20, 0x30}));

    // Remove and Delete take the selected stop, but never the last one.
    WindowUnderTest::click(partOf<QPushButton>(designer, "RemoveStop"));
    // The double-click had selected stop 0, so that is the one removed, and the dragged stop moves
    // up from index 1 to index 0.
    EXPECT_EQ(designer->design().stops.size(), 2u);
    EXPECT_NEAR(designer->design().stops[0].position, 0.25, 0.01);
    bar->setFocus(Qt::MouseFocusReason);
    // Two presses for two stops: the first leaves one, and the second must be ignored because a
    // design keeps at least one stop.
    QTest::keyClick(bar, Qt::Key_Delete);
    QTest::keyClick(bar, Qt::Key_Delete);
    EXPECT_EQ(designer->design().stops.size(), 1u);
    EXPECT_FALSE(partOf<QPushButton>(designer, "RemoveStop")->isEnabled());
    // Only shows that the bar reported changes at all; how many signals a drag sends is left open.
    EXPECT_GT(changes.count(), 0);
}

// Plain arrows move the selection and Shift with an arrow moves the selected stop. The bar has the
// focus from the start, and no mouse event is sent.
TEST(GradientDesignerStopBar, KeysAloneSelectMoveInsertRecolourAndDelete) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 1, 1, 1);
    setEditor(w.ColorControl2.control, 201, 1, 1);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    FakeChooser fake;
    designer->setColourRequest(fake.request());
    auto* bar = partOf<StopBar>(designer, "StopBar");
    bar->setFocus(Qt::TabFocusReason);

    // With the first stop selected, Insert puts a stop in the middle of the gap to the next one:
    // position 0.5, and red halfway from 0 to 200, which is 100. The new stop becomes the selected
    // one.
    QTest::keyClick(bar, Qt::Key_Insert);
    EXPECT_EQ(designer->design().stops[1], (markup::DesignStop{0.5, {100, 0, 0}}));
    EXPECT_EQ(bar->selected(), 1u);
    // Each press moves the stop by 0.01, so two take it from 0.5 to 0.48. The doubles are compared
    // exactly, so a rounding error building up over the steps would show.
    QTest::keyClick(bar, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(bar, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0, 0.48, 1}));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->selected(), 2u);
    // The last stop is already selected; Right stays there and does not wrap round to the first.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->selected(), 2u);
    // The stop at 1 is at the end of the range, so the move is held there and the positions stay
    // as they were.
    QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0, 0.48, 1}));

    // Enter asks for the colour; a cancelled dialog changes nothing.
    QTest::keyClick(bar, Qt::Key_Return);
    // The fake has no colour yet, so this call was a cancel: it is counted, but the stop keeps its
    // red of 200.
    EXPECT_EQ(fake.calls, 1);
    EXPECT_EQ(designer->design().stops[2].colour, (markup::Rgb{200, 0, 0}));
    fake.colour = 0x0000FF00;
    // Key_Enter is the keypad's key and Key_Return, used above, the main one; both must ask for
    // the colour.
    QTest::keyClick(bar, Qt::Key_Enter);
    EXPECT_EQ(designer->design().stops[2].colour, (markup::Rgb{0, 255, 0}));

    // Moves the selection from stop 2 to stop 1, so Delete takes the one at 0.48. The selection
    // then falls to stop 0, which the accessibility checks below rely on.
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Delete);
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0, 1}));
    EXPECT_EQ(bar->selected(), 0u);

    // A screen reader sees a slider whose value is the selected stop's position.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Slider);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Gradient stops"));
    // The text for people counts stops from 1, whereas selected() counts from 0.
    EXPECT_TRUE(access->text(QAccessible::Description).startsWith(u"Stop 1 of 2 at 0.00"));
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    // The value can be set as well as read: setting it moves the selected stop in the design, and
    // the position field follows. A quarter is exact in binary, so no tolerance is needed.
    value->setCurrentValue(0.25);
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0.25, 1}));
    EXPECT_EQ(value->currentValue().toDouble(), 0.25);
    EXPECT_EQ(partOf<QLineEdit>(designer, "StopPosition")->text(), QStringLiteral("0.25"));
}

// One colour space with its two end colours, given as bytes, and the colours expected along the
// strip between them.
struct PaintRow {
    const char* name;
    // The index of the entry in the ColourSpace box, so the rows depend on the order of that list.
    int space;
    markup::Rgb from;
    markup::Rgb to;
    // At pixels 0, 64, 128 and 256 of a strip of 257.
    markup::Rgb at[4];
};

class GradientDesignerPaint : public ::testing::TestWithParam<PaintRow> {};

// Each row gets a window of its own. The end colours go in through the editors before the designer
// opens, because it takes them at that moment.
TEST_P(GradientDesignerPaint, TheStripShowsTheColoursOfTheChosenSpace) {
    const PaintRow& row = GetParam();
    WindowUnderTest w;
    // The addition is done in int, so a byte of 255 becomes the editor's 256 and does not wrap to
    // 0.
    setEditor(w.ColorControl1.control, row.from.red + 1, row.from.green + 1, row.from.blue + 1);
    setEditor(w.ColorControl2.control, row.to.red + 1, row.to.green + 1, row.to.blue + 1);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    auto* bar = partOf<StopBar>(designer, "StopBar");
    // With 257 pixels between the margins, pixel x stands for x / 256: pixel 64 is exactly a
    // quarter, 128 a half and 256 the far end. Another width would put fractions under the sampled
    // pixels, and the expected bytes would no longer hold.
    bar->setFixedWidth(257 + 2 * StopBar::kMargin);
    partOf<QComboBox>(designer, "ColourSpace")->setCurrentIndex(row.space);
    // Stops here if the layout has not taken the new width, as the pixel comparisons would then
    // fail for a reason that has nothing to do with colours.
    ASSERT_EQ(bar->strip().width, 257);
    const QImage image = bar->grab().toImage();
    const int pixels[] = {0, 64, 128, 256};
    for (int k = 0; k < 4; ++k) {
        const QColor got = image.pixelColor(StopBar::kMargin + pixels[k], 12);
        EXPECT_EQ(got, QColor(row.at[k].red, row.at[k].green, row.at[k].blue))
            << "pixel " << pixels[k] << ": " << got.name().toStdString();
    }
}

// Worked out by hand. rgb: stored values 1 + 255 x / 256, halves to even (128.5 gives 128).
// Oklab: lightness x / 256 is a linear grey of its cube, 0.25 gives sRGB 0.1315 (byte 34) and 0.5
// gives 0.3884 (byte 99). HSV and HSL: red to blue turns back through magenta; a quarter along is
// hue 330, blue 127.5, to even 128. OkLCh, CIELAB and CIE LCh were worked out apart from this
// code from CSS Color 4's matrices: CIELAB's L 25 and 50 are the greys 3B and 77.
INSTANTIATE_TEST_SUITE_P(
    Spaces, GradientDesignerPaint,
    ::testing::Values(PaintRow{"Rgb",
                               0,
                               {0, 0, 0},
                               {255, 255, 255},
                               {{0, 0, 0}, {64, 64, 64}, {127, 127, 127}, {255, 255, 255}}},
                      PaintRow{"Oklab",
                               1,
                               {0, 0, 0},
                               {255, 255, 255},
                               {{0, 0, 0}, {34, 34, 34}, {99, 99, 99}, {255, 255, 255}}},
                      PaintRow{"Hsv",
                               2,
                               {255, 0, 0},
                               {0, 0, 255},
                               {{255, 0, 0}, {255, 0, 128}, {255, 0, 255}, {0, 0, 255}}},
                      PaintRow{"Oklch",
                               3,
                               {255, 0, 0},
                               {0, 0, 255},
                               {{255, 0, 0}, {232, 0, 123}, {186, 0, 194}, {0, 0, 255}}},
                      PaintRow{"Lab",
                               4,
                               {0, 0, 0},
                               {255, 255, 255},
                               {{0, 0, 0}, {59, 59, 59}, {119, 119, 119}, {255, 255, 255}}},
                      PaintRow{"Lch",
                               5,
                               {255, 0, 0},
                               {0, 0, 255},
                               {{255, 0, 0}, {255, 0, 72}, {245, 0, 134}, {0, 0, 255}}},
                      PaintRow{"Hsl",
                               6,
                               {255, 0, 0},
                               {0, 0, 255},
                               {{255, 0, 0}, {255, 0, 128}, {255, 0, 255}, {0, 0, 255}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The entries act on the selected stop, which is the first one after opening. Accepted entries
// come before and after the refused ones, to show that a refusal leaves no trace once the field is
// right again.
TEST(GradientDesignerEntries, TypedPositionAndColourAreTakenOrRefusedWithARedFrame) {
    WindowUnderTest w;
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    auto* position = partOf<QLineEdit>(designer, "StopPosition");
    auto* colour = partOf<QLineEdit>(designer, "StopColour");
    // Kept because a refusal replaces the tooltip with its reason, and the next accepted entry
    // must bring this text back.
    const QString ownTip = colour->toolTip();
    // Selecting everything first makes the typed text replace the old entry, where it would
    // otherwise be added to it; Return is what hands the entry in.
    const auto typeInto = [](QLineEdit* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };

    typeInto(colour, QStringLiteral("player:teal"));
    EXPECT_EQ(designer->design().stops[0].colour, (markup::Rgb{0x1C, 0xE6, 0xB9}));
    // A name is accepted as input, but the field then shows the colour's hexadecimal form.
    EXPECT_EQ(colour->text(), QStringLiteral("#1CE6B9"));
    typeInto(position, QStringLiteral("0.3"));
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0.3, 1}));

    // A copy of the design, taken after the valid entries, so that each refused one is compared
    // with the same state.
    const markup::GradientDesign before = designer->design();
    const struct {
        QLineEdit* field;
        const char* text;
        const char* reason;
    } wrong[] = {{colour, "#12345", "is not a colour"},
                 {colour, "player:nobody", "is not a colour"},
                 {position, "1.5", "from 0 to 1"},
                 {position, "half", "from 0 to 1"}};
    // A refused entry changes no stop and stays in the field as typed, so the user can correct it.
    // The two position rows differ in kind: 1.5 is a number outside the range, while half is no
    // number at all.
    for (const auto& entry : wrong) {
        typeInto(entry.field, QString::fromLatin1(entry.text));
        EXPECT_EQ(designer->design().stops, before.stops) << entry.text;
        EXPECT_TRUE(entry.field->styleSheet().contains(u"border")) << entry.text;
        EXPECT_TRUE(entry.field->toolTip().contains(QString::fromLatin1(entry.reason)))
            << entry.text;
        EXPECT_EQ(entry.field->text(), QString::fromLatin1(entry.text));
    }
    // The plain name gives CSS's gold, #FFD700, which is not the palette's game:gold, #FFCC00.
    // Accepting it clears the red frame and the reason in the tooltip.
    typeInto(colour, QStringLiteral("gold"));
    EXPECT_TRUE(colour->styleSheet().isEmpty());
    EXPECT_EQ(colour->toolTip(), ownTip);
    EXPECT_EQ(designer->design().stops[0].colour, (markup::Rgb{0xFF, 0xD7, 0x00}));
}

// Works through the designer's remaining controls on one design; the navy given to the first stop
// serves later to show which way round the stops are.
TEST(GradientDesignerEntries, PaletteSpacePresetsReverseAndSpread) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 1, 1, 1);
    setEditor(w.ColorControl2.control, 256, 256, 256);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    auto* navy = partOf<editor::ColourWell>(designer, "Swatch_player:navy");
    EXPECT_TRUE(navy->toolTip().startsWith(u"Navy"));
    WindowUnderTest::click(navy);
    EXPECT_EQ(designer->design().stops[0].colour, (markup::Rgb{0x00, 0x00, 0xC3}));
    EXPECT_TRUE(
        partOf<editor::ColourWell>(designer, "Swatch_game:gold")->toolTip().contains(u"#FFCC00"));
    // The 24 player colours and the gold text colour.
    EXPECT_EQ(designer->findChildren<editor::ColourWell*>().size(), 25);

    auto* bar = partOf<StopBar>(designer, "StopBar");
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Insert);
    // Moves the new stop off the middle, to 0.49. At 0.5, neither Reverse nor Spread evenly would
    // have anything to show on it.
    QTest::keyClick(bar, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0, 0.49, 1}));
    // Each position p becomes 1 - p and the order turns round: 0.49 becomes 0.51, and navy goes
    // from index 0 to index 2. The selection stays on the same stop, which as the middle one of
    // three keeps index 1.
    WindowUnderTest::click(partOf<QPushButton>(designer, "Reverse"));
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0, 0.51, 1}));
    EXPECT_EQ(designer->design().stops[2].colour, (markup::Rgb{0x00, 0x00, 0xC3}));
    EXPECT_EQ(bar->selected(), 1u);
    // Three stops are spread at k / 2, which brings the middle one from 0.51 back to 0.5.
    WindowUnderTest::click(partOf<QPushButton>(designer, "SpreadEvenly"));
    EXPECT_EQ(positionsOf(*designer), (std::vector<double>{0, 0.5, 1}));

    auto* preset = partOf<QComboBox>(designer, "Preset");
    preset->setFocus(Qt::TabFocusReason);
    // Stepping to the next entry with the keyboard is enough to apply it. This preset replaces all
    // stops with seven, spaced 1 / 6 apart.
    QTest::keyClick(preset, Qt::Key_Down);
    EXPECT_EQ(designer->design().stops.size(), 7u);
    EXPECT_EQ(designer->design().stops[1], (markup::DesignStop{1.0 / 6, {0xFF, 0xFF, 0x00}}));

    auto* space = partOf<QComboBox>(designer, "ColourSpace");
    space->setCurrentIndex(2);
    EXPECT_EQ(designer->design().space, markup::ColourSpace::Hsv);
    // Pairs each check box with the design member it sets, so one loop can test them all.
    const std::pair<const char*, bool markup::GradientDesign::*> options[] = {
        {"ToEnd", &markup::GradientDesign::toEnd},
        {"SkipSpace", &markup::GradientDesign::skipSpace},
        {"CompactForm", &markup::GradientDesign::compact},
        {"PerLine", &markup::GradientDesign::perLine}};
    for (const auto& [name, flag] : options) {
        auto* box = partOf<QCheckBox>(designer, name);
        // Checked just before the box is toggled, after the earlier boxes were set, so a box wired
        // to another one's flag is noticed.
        EXPECT_FALSE(designer->design().*flag) << name;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_TRUE(designer->design().*flag) << name;
    }
}

// The output box starts with typed text, so the first undo step has something to give back, and
// the Game Preview is opened before the first Build, so that its figures have to follow.
TEST(GradientDesignerCommands, BuildAndAddGoThroughUndoAndRedoAndThePreviewFollows) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 256, 1, 1);
    setEditor(w.ColorControl2.control, 1, 1, 256);
    w.Text1->setText(QStringLiteral("abc"));
    w.Text2->setText(QStringLiteral("typed"));
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    w.window->findChild<QAction*>(QStringLiteral("GamePreviewAction"))->trigger();
    auto* preview = w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
    ASSERT_NE(preview, nullptr);
    auto* figures = preview->findChild<QLabel*>(QStringLiteral("Figures"));

    // Character k of n is coloured at k / n, so the three letters stand at 0, 1/3 and 2/3: red
    // goes FF, AA, 55 and blue 00, 55, AA. The last letter does not reach full blue, because the
    // to-end option is off.
    const QString abc = QStringLiteral("|c00FF0000a|r|c00AA0055b|r|c005500AAc|r");
    WindowUnderTest::click(partOf<QPushButton>(designer, "Build"));
    EXPECT_EQ(w.Text2->text(), abc);
    EXPECT_EQ(w.window->undoSlot(), QStringLiteral("typed"));
    // Each letter costs 13 characters: two for |c, eight hexadecimal digits, the letter itself and
    // two for |r. Three letters make 39, and Add doubles that to 78.
    EXPECT_EQ(figures->text(), QStringLiteral("39 characters, 39 UTF-8 bytes"));

    WindowUnderTest::click(partOf<QPushButton>(designer, "Add"));
    EXPECT_EQ(w.Text2->text(), abc + abc);
    // The slot holds the output as it was before the last command, so the typed text from before
    // Build is no longer in it.
    EXPECT_EQ(w.window->undoSlot(), abc);
    EXPECT_EQ(figures->text(), QStringLiteral("78 characters, 78 UTF-8 bytes"));

    w.click(w.Command3);  // Undo
    EXPECT_EQ(w.Text2->text(), abc);
    EXPECT_EQ(w.window->redoSlot(), abc + abc);
    w.click(w.Command4);  // Redo
    EXPECT_EQ(w.Text2->text(), abc + abc);
    // Undo goes back a single step: the first click removes the added copy, and the second finds
    // nothing older and leaves the text alone. It does not return to what was typed before Build.
    w.click(w.Command3);
    w.click(w.Command3);
    EXPECT_EQ(w.Text2->text(), abc);

    // The drawn line follows the input and the design.
    auto* line = partOf<mainwindow::GameCanvas>(designer, "DesignerLine");
    // Counts pixels that are close to pure red. The limits let in slightly blended ones, but not
    // the blue or the purple of the rest of the gradient.
    const auto redPixels = [&] {
        const QImage image = line->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        return count;
    };
    // M is a wide letter, and the first one stands at position 0 in full red, so there are enough
    // red pixels to find.
    w.Text1->setText(QStringLiteral("MMMMMMMM\nsecond line"));
    partOf<QLineEdit>(designer, "StopColour")->setFocus(Qt::MouseFocusReason);
    EXPECT_GT(redPixels(), 0);
    auto* bar = partOf<StopBar>(designer, "StopBar");
    bar->setFocus(Qt::TabFocusReason);
    // Removes the selected red stop. Blue alone is left, so the whole line turns blue and no red
    // may remain.
    QTest::keyClick(bar, Qt::Key_Delete);
    EXPECT_EQ(redPixels(), 0);
}

// With two stops at 0 and 1 in rgb and no option, Build is Build It with gradients on, for texts
// of characters the builders treat apart (surrogate pairs, CR LF, bars) and any colours and
// transparency.
TEST(GradientDesignerCommands, BuildWithTwoStopsWritesWhatBuildItWrites) {
    WindowUnderTest w;
    w.click(w.Command5);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    auto* fromEditors = partOf<QPushButton>(designer, "FromEditors");
    auto* build = partOf<QPushButton>(designer, "Build");
    // A fixed seed repeats the same cases at each run with the same standard library, so the run
    // number in a failure message is enough to find the case again.
    std::mt19937 random(20261224);
    const QString pieces[] = {QStringLiteral("a"),      QStringLiteral(" "),
                              QStringLiteral("\u00e9"), QStringLiteral("\U0001F600"),
                              QStringLiteral("\r\n"),   QStringLiteral("|"),
                              QStringLiteral("Z")};
    for (int run = 0; run < 60; ++run) {
        QString text;
        // Counts pieces and not UTF-16 units: the emoji and CR LF are two units each, so a text of
        // 40 pieces can be up to 80 units long.
        const int length = std::uniform_int_distribution<int>(1, 40)(random);
        for (int k = 0; k < length; ++k) {
            text += pieces[std::uniform_int_distribution<int>(0, 6)(random)];
        }
        std::uniform_int_distribution<int> channel(1, 256);
        // The first colour is kept in variables because the expected text below needs its channels
        // again. Declared this way, they are also drawn in a fixed order.
        const int r = channel(random), g = channel(random), b = channel(random);
        setEditor(w.ColorControl1.control, r, g, b);
        // The language leaves the order of these three draws open; that does no harm, as no later
        // line needs to know which value went to which channel.
        setEditor(w.ColorControl2.control, channel(random), channel(random), channel(random));
        const auto position =
            static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 255)(random));
        w.HScroll2->setPosition(position);
        w.Text1->setText(text);
        // Needed in each run, after the editors and the slider are set: the designer does not
        // follow them by itself and would build with the colours of the run before.
        WindowUnderTest::click(fromEditors);
        WindowUnderTest::click(build);
        // The channels are passed as red, blue, green, not in the usual order. The slider position
        // is turned into an alpha index first, since that is what builtIT takes.
        ASSERT_EQ(w.Text2->text(),
                  w.window->builtIT(text, static_cast<std::int16_t>(r),
                                    static_cast<std::int16_t>(b), static_cast<std::int16_t>(g),
                                    mainwindow::alphaIndexForPosition(position)))
            << "run " << run;
    }
}

// The words of a POSIX shell command as the shell reads them, for what the copy writes: bare
// words, single quotes and a backslash before a character. Anything else is a failure.
std::optional<QStringList> shellWords(const QString& command) {
    QStringList words;
    QString word;
    // Tells an empty word from no word at all: '' sets it without adding a character, so an empty
    // argument is kept, while several spaces in a row add nothing.
    bool inWord = false;
    for (qsizetype k = 0; k < command.size(); ++k) {
        const QChar c = command[k];
        if (c == u' ') {
            if (inWord) {
                words.append(word);
            }
            word.clear();
            inWord = false;
        } else if (c == u'\'') {
            // Between single quotes each character stands for itself, so the text is taken whole
            // up to the next quote; without one the command is not complete. For example,
            // 'it'\''s' is read as it, then an escaped quote, then s, and gives the single word
            // it's.
            const qsizetype end = command.indexOf(u'\'', k + 1);
            if (end < 0) {
                return std::nullopt;
            }
            word += command.mid(k + 1, end - k - 1);
            // Leaves k on the closing quote; the loop's own step then goes past it.
            k = end;
            inWord = true;
        } else if (c == u'\\' && k + 1 < command.size()) {
            word += command[++k];
            inWord = true;
        } else if (QStringLiteral("\"$`*?[]#~;&|<>(){}!\n\t").contains(c)) {
            // Outside quotes a shell would act on these characters, so finding one bare means that
            // the copied line was not quoted as it should be.
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no space after it to finish it.
    if (inWord) {
        words.append(word);
    }
    return words;
}

#ifdef TINTWRIGHT_CLI_PROGRAM
// Runs the real command line program with the words of the copied line and compares its output
// with what Build wrote, so the designer's settings, the quoting and the program's reading of its
// options are tested together.
TEST(GradientDesignerCommands, TheCopiedCommandLineMakesTintwrightCliWriteTheSameOutput) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 256, 1, 1);
    setEditor(w.ColorControl2.control, 1, 1, 256);
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    auto* bar = partOf<StopBar>(designer, "StopBar");
    auto* space = partOf<QComboBox>(designer, "ColourSpace");
    const struct {
        const char* name;
        QString text;
        int space;
        int inserts;
        std::vector<const char*> options;
        // Rows that leave out the last two values get the first hue direction and a step count of
        // 1, which the designer takes as no steps.
        int hue = 0;
        int steps = 1;
    } rows[] = {
        {"plain", QStringLiteral("Hello"), 0, 0, {}},
        {"quotes and shell characters", QStringLiteral("it's $(no) `x` \"q\" \\ *"), 0, 1, {}},
        {"starts like an option", QStringLiteral("--help me"), 1, 1, {"ToEnd"}},
        {"lines of their own",
         QStringLiteral("one\r\n\ntwo\u00e9 \U0001F600"),
         2,
         2,
         {"PerLine", "SkipSpace"}},
        {"compact with positions", QStringLiteral("a b  c"), 1, 1, {"CompactForm"}},
        {"oklch the longer way in steps", QStringLiteral("Hello world"), 3, 1, {"SkipSpace"}, 1, 4},
        {"lab compact", QStringLiteral("a b  c"), 4, 0, {"CompactForm"}},
        {"lch the longer way", QStringLiteral("Hello"), 5, 1, {"ToEnd"}, 1},
        {"hsl in steps, to-end left out",
         QStringLiteral("one\ntwo"),
         6,
         0,
         {"PerLine", "ToEnd"},
         0,
         2},
    };
    auto* hue = partOf<QComboBox>(designer, "HueDirection");
    auto* steps = partOf<QSpinBox>(designer, "Steps");
    for (const auto& row : rows) {
        // Brings the design back to the editors' two stops, as the rows share one designer and
        // would otherwise inherit each other's stops; the check boxes are cleared below for the
        // same reason.
        WindowUnderTest::click(partOf<QPushButton>(designer, "FromEditors"));
        for (QCheckBox* box : designer->findChildren<QCheckBox*>()) {
            box->setChecked(false);
        }
        for (const char* option : row.options) {
            partOf<QCheckBox>(designer, option)->setChecked(true);
        }
        space->setCurrentIndex(row.space);
        hue->setCurrentIndex(row.hue);
        steps->setValue(row.steps);
        bar->setFocus(Qt::TabFocusReason);
        // Each inserted stop is moved 0.01 off the middle of its gap, so the positions are uneven
        // and the command line has to carry them for the output to agree.
        for (int k = 0; k < row.inserts; ++k) {
            QTest::keyClick(bar, Qt::Key_Insert);
            QTest::keyClick(bar, Qt::Key_Left, Qt::ShiftModifier);
        }
        w.Text1->setText(row.text);
        WindowUnderTest::click(partOf<QPushButton>(designer, "Build"));
        // The line is read here as a POSIX shell reads it, on every system: the form of that shell
        // is copied, whatever the platform's own.
        partOf<QComboBox>(designer, "CommandShell")->setCurrentIndex(0);
        WindowUnderTest::click(partOf<QPushButton>(designer, "CopyCommandLine"));

        const QString copied = QGuiApplication::clipboard()->text();
        const std::optional<QStringList> words = shellWords(copied);
        ASSERT_TRUE(words) << row.name << ": " << copied.toStdString();
        // The program's name and at least one argument.
        ASSERT_GE(words->size(), 2) << row.name;
        EXPECT_EQ(words->front(), QStringLiteral("tintwright-cli")) << row.name;
        QProcess program;
        // The copied name is only compared; the program started is the one at the path the build
        // supplies, with the remaining words as its arguments. No real shell takes part.
        ASSERT_TRUE(test_support::startedProgram(program, QStringLiteral(TINTWRIGHT_CLI_PROGRAM),
                                                 words->mid(1)))
            << row.name << ": " << program.errorString().toStdString();
        ASSERT_TRUE(program.waitForFinished(20000)) << row.name;
        EXPECT_EQ(program.exitCode(), 0)
            << row.name << ": " << program.readAllStandardError().toStdString();
        QString output = QString::fromUtf8(program.readAllStandardOutput());
        // A whole text comes out with a line break of the program's own.
        if (!partOf<QCheckBox>(designer, "PerLine")->isChecked()) {
            // Exactly one line break is taken off, so a line break that belongs to the text itself
            // still counts in the comparison. With PerLine on, the output is compared as it comes.
            ASSERT_TRUE(output.endsWith(u'\n')) << row.name;
            output.chop(1);
        }
        EXPECT_EQ(output, w.Text2->text()) << row.name << ": " << copied.toStdString();
    }
}
#endif

TEST(GradientDesignerWindow, TheEmptyOutputNamesF2AndF3AndEveryMainControlHasATooltip) {
    WindowUnderTest w;
    // The placeholder belongs to the plain text edit inside the output box, not to the box itself.
    auto* edit = w.Text2->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->placeholderText().contains(u"F2: Game Preview"));
    EXPECT_TRUE(edit->placeholderText().contains(u"F3: Gradient Designer"));
    EXPECT_TRUE(w.Text2->text().isEmpty());
    // A space leaves no mark of its own but makes the text non-empty, which hides the placeholder.
    // If the two pictures were equal, the placeholder would be set but not visible.
    const QImage empty = w.Text2->grab().toImage();
    w.Text2->setText(QStringLiteral(" "));
    EXPECT_NE(w.Text2->grab().toImage(), empty) << "the placeholder is not drawn";
    const QWidget* controls[] = {w.Text1,
                                 w.Text2,
                                 w.Text3,
                                 w.Command1,
                                 w.Command2,
                                 w.Command3,
                                 w.Command4,
                                 w.Command5,
                                 w.Command6,
                                 w.Command7,
                                 w.Command8,
                                 w.Command9,
                                 w.HScroll2,
                                 w.Label4,
                                 w.ColorControl1.control,
                                 w.ColorControl2.control};
    for (const QWidget* control : controls) {
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    }
}

// Walks over the designer's children instead of a fixed list, so a control added later is checked
// too, as long as it can take the focus.
TEST(GradientDesignerWindow, EveryControlHasATooltipAndAnAccessibleName) {
    WindowUnderTest w;
    GradientDesigner* designer = openWithF3(w);
    ASSERT_NE(designer, nullptr);
    for (QWidget* control : designer->findChildren<QWidget*>()) {
        // A combo box's list lies in a popup window of its own, named but without a tooltip.
        if (control->focusPolicy() == Qt::NoFocus || control->parentWidget() == nullptr ||
            control->window() != designer ||
            qobject_cast<QComboBox*>(control->parentWidget()) != nullptr ||
            control->objectName().startsWith(u"qt_")) {
            continue;
        }
        const QString name = control->objectName();
        EXPECT_FALSE(control->toolTip().isEmpty()) << name.toStdString();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(access, nullptr) << name.toStdString();
        EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << name.toStdString();
    }
}

}  // namespace
