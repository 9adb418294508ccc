// The Gradient Designer as a keyboard and mouse user meets it: the player palette is one Tab stop
// whose wells the arrows, Home and End walk; Escape closes the designer and the Game Preview
// wherever the focus is in them; a press on any pixel of a stop's marker takes that stop rather
// than adding one; the hue direction and the steps reach the design and the strip; and a closed
// designer does not follow the input.
#include "MainWindowHarness.h"
#include "editor/ColourWell.h"
#include "editor/WellGrid.h"
#include "mainwindow/GradientDesigner.h"
#include "mainwindow/StopBar.h"
#include "markup/ColourNames.h"
#include "markup/Writers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>

#include <string>
#include <vector>

namespace {

using mainwindow::GradientDesigner;
using mainwindow::StopBar;
using test_support::WindowUnderTest;

QWidget* openWith(WindowUnderTest& w, Qt::Key key, const char* name) {
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, key);
    auto* window = w.window->findChild<QWidget*>(QString::fromLatin1(name));
    if (window != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
    }
    return window;
}

GradientDesigner* openDesigner(WindowUnderTest& w) {
    return static_cast<GradientDesigner*>(openWith(w, Qt::Key_F3, "GradientDesigner"));
}

template <typename T>
T* partOf(QWidget* window, const QString& name) {
    T* part = window->findChild<T*>(name);
    EXPECT_NE(part, nullptr) << name.toStdString();
    return part;
}

void setEditor(editor::ColorControl* editor, int red, int green, int blue) {
    editor->setRGB_red(red);
    editor->setRGB_green(green);
    editor->setRGB_blue(blue);
}

// The wells in palette order: the 24 player colours, then the gold text colour.
QString wellName(std::size_t index) {
    const markup::NamedColour colour = index < markup::playerColours().size()
                                           ? markup::playerColours()[index]
                                           : markup::goldTextColour();
    return QStringLiteral("Swatch_") + QString::fromStdString(markup::keyOf(colour));
}

// The keys go where the focus of the window under test is, whichever window the platform keeps
// active.
QWidget* focused(QWidget* window) {
    return window->focusWidget();
}

QString focusName(QWidget* window) {
    return focused(window) == nullptr ? QString() : focused(window)->objectName();
}

TEST(DesignerPalette, IsOneTabStopThatTheArrowsHomeAndEndWalk) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    auto* bar = partOf<StopBar>(designer, QStringLiteral("StopBar"));

    // Once round the Tab cycle from the stop bar: one well of the 25 is on it.
    bar->setFocus(Qt::TabFocusReason);
    int wellsOnTheWay = 0;
    for (int presses = 0; presses < 60; ++presses) {
        QTest::keyClick(focused(designer), Qt::Key_Tab);
        if (focused(designer) == bar) {
            break;
        }
        ASSERT_NE(focused(designer), nullptr);
        if (qobject_cast<editor::ColourWell*>(focused(designer)) != nullptr) {
            ++wellsOnTheWay;
            EXPECT_EQ(focusName(designer), wellName(0));
        }
    }
    EXPECT_EQ(focused(designer), bar);
    EXPECT_EQ(wellsOnTheWay, 1);

    // Two rows of 13; the second holds the last 12, gold at its end.
    partOf<editor::ColourWell>(designer, wellName(0))->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        std::size_t lands;
    } walk[] = {
        {Qt::Key_Left, 0},  {Qt::Key_Right, 1},  {Qt::Key_End, 12},  {Qt::Key_Right, 12},
        {Qt::Key_Down, 24}, {Qt::Key_Down, 24},  {Qt::Key_Home, 13}, {Qt::Key_Up, 0},
        {Qt::Key_Down, 13}, {Qt::Key_Right, 14}, {Qt::Key_End, 24},  {Qt::Key_Up, 11},
    };
    for (const auto& step : walk) {
        QTest::keyClick(focused(designer), step.key);
        EXPECT_EQ(focusName(designer), wellName(step.lands)) << "key " << step.key;
    }

    // Enter gives the selected stop the well's colour.
    QTest::keyClick(focused(designer), Qt::Key_Return);
    EXPECT_EQ(designer->design().stops[bar->selected()].colour, markup::playerColours()[11].rgb);

    // Tab leaves the palette and Shift+Tab comes back to the well chosen last.
    QTest::keyClick(focused(designer), Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<editor::ColourWell*>(focused(designer)), nullptr);
    QTest::keyClick(focused(designer), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(designer), wellName(11));
}

TEST(DesignerAndPreview, EscapeClosesThemWhereverTheFocusIs) {
    WindowUnderTest w;
    const std::vector<QString> designerParts = {
        QStringLiteral("StopBar"),      QStringLiteral("StopPosition"), QStringLiteral("Steps"),
        QStringLiteral("HueDirection"), QStringLiteral("ColourSpace"),  wellName(0),
        QStringLiteral("Build")};
    for (const QString& part : designerParts) {
        QWidget* designer = openDesigner(w);
        ASSERT_NE(designer, nullptr);
        // HSL, where the hue box takes the focus.
        partOf<QComboBox>(designer, QStringLiteral("ColourSpace"))->setCurrentIndex(6);
        QWidget* focus = partOf<QWidget>(designer, part);
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(designer), focus)
            << part.toStdString() << " gave it to " << focusName(designer).toStdString();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(designer->isVisible()) << part.toStdString();
    }
    for (const char* part : {"Compact", "FitBudget", "FitBytes", "Fit"}) {
        QWidget* preview = openWith(w, Qt::Key_F2, "GamePreview");
        ASSERT_NE(preview, nullptr);
        QWidget* focus = partOf<QWidget>(preview, QString::fromLatin1(part));
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(preview), focus) << part;
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(preview->isVisible()) << part;
    }
}

// Every pixel a marker is drawn on, selected (with its wider frame) or not: a press there takes
// that stop, and no stop is added.
TEST(DesignerStopBar, APressAnywhereOnAMarkerTakesThatStop) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    auto* bar = partOf<StopBar>(designer, QStringLiteral("StopBar"));
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Insert);
    ASSERT_EQ(designer->design().stops.size(), 3u);
    const QColor background = bar->palette().color(QPalette::Window);
    for (const bool selected : {true, false}) {
        const std::size_t target = 1;
        const std::size_t other = selected ? target : 0;
        bar->select(other);
        // Without the focus the bar draws no focus frame around the selected marker.
        partOf<QWidget>(designer, QStringLiteral("StopPosition"))->setFocus();
        const QImage image = bar->grab().toImage();
        const QRect handle = bar->handleRect(target);
        int drawn = 0;
        // From the gap under the strip down: a press on the strip itself adds a stop there.
        for (int y = handle.top() - 1; y <= handle.bottom() + 3; ++y) {
            for (int x = handle.left() - 3; x <= handle.right() + 3; ++x) {
                if (!image.rect().contains(x, y) || image.pixelColor(x, y) == background) {
                    continue;
                }
                ++drawn;
                bar->select(other);
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                ASSERT_EQ(designer->design().stops.size(), 3u)
                    << "selected " << selected << " at " << x << "," << y;
                EXPECT_EQ(bar->selected(), target)
                    << "selected " << selected << " at " << x << "," << y;
            }
        }
        EXPECT_GE(drawn, handle.width() * handle.height() / 2) << "selected " << selected;
    }
}

TEST(DesignerSpaces, TheHueWayAndTheStepsReachTheDesignAndTheStrip) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 256, 1, 1);
    setEditor(w.ColorControl2.control, 1, 1, 256);
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    auto* bar = partOf<StopBar>(designer, QStringLiteral("StopBar"));
    bar->setFixedWidth(257 + 2 * StopBar::kMargin);
    auto* space = partOf<QComboBox>(designer, QStringLiteral("ColourSpace"));
    auto* hue = partOf<QComboBox>(designer, QStringLiteral("HueDirection"));
    auto* steps = partOf<QSpinBox>(designer, QStringLiteral("Steps"));
    auto* toEnd = partOf<QWidget>(designer, QStringLiteral("ToEnd"));
    const auto pixel = [&](int x) {
        return bar->grab().toImage().pixelColor(StopBar::kMargin + x, 12);
    };

    // The hue's way round is a choice only where the space has a hue.
    const struct {
        const char* name;
        int index;
        markup::ColourSpace space;
        bool hasHue;
    } spaces[] = {
        {"RGB", 0, markup::ColourSpace::Rgb, false},
        {"Oklab", 1, markup::ColourSpace::Oklab, false},
        {"HSV", 2, markup::ColourSpace::Hsv, true},
        {"OkLCh", 3, markup::ColourSpace::Oklch, true},
        {"CIELAB", 4, markup::ColourSpace::Lab, false},
        {"CIE LCh", 5, markup::ColourSpace::Lch, true},
        {"HSL", 6, markup::ColourSpace::Hsl, true},
    };
    for (const auto& row : spaces) {
        space->setCurrentIndex(row.index);
        EXPECT_EQ(space->currentText(), QString::fromLatin1(row.name));
        EXPECT_EQ(designer->design().space, row.space) << row.name;
        EXPECT_EQ(hue->isEnabled(), row.hasHue) << row.name;
    }

    // HSL from red to blue: halfway is magenta the shorter way and green the longer.
    EXPECT_EQ(pixel(128), QColor(255, 0, 255));
    hue->setCurrentIndex(1);
    EXPECT_EQ(designer->design().hue, markup::HueDirection::Longer);
    EXPECT_EQ(pixel(128), QColor(0, 255, 0));
    EXPECT_EQ(pixel(64), QColor(255, 255, 0));

    // Three steps: a third of the strip each, red, green and blue, and --to-end has no say.
    steps->setValue(3);
    EXPECT_EQ(designer->design().steps, 3);
    EXPECT_FALSE(toEnd->isEnabled());
    EXPECT_EQ(pixel(0), QColor(255, 0, 0));
    EXPECT_EQ(pixel(85), QColor(255, 0, 0));
    EXPECT_EQ(pixel(86), QColor(0, 255, 0));
    EXPECT_EQ(pixel(171), QColor(0, 255, 0));
    EXPECT_EQ(pixel(172), QColor(0, 0, 255));
    EXPECT_EQ(pixel(256), QColor(0, 0, 255));
    EXPECT_EQ(designer->markupFor(QStringLiteral("abc")),
              QStringLiteral("|c00FF0000a|r|c0000FF00b|r|c000000FFc|r"));

    // A stop added on the strip takes the smooth gradient's colour there, hue 37.5 at 40 / 256,
    // and not its band's red.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(StopBar::kMargin + 40, 12));
    ASSERT_EQ(designer->design().stops.size(), 3u);
    EXPECT_EQ(designer->design().stops[1].colour, (markup::Rgb{255, 159, 0}));
    QTest::keyClick(bar, Qt::Key_Delete);

    // 1 is no steps.
    steps->setValue(1);
    EXPECT_EQ(steps->text(), QStringLiteral("none"));
    EXPECT_EQ(designer->design().steps, 0);
    EXPECT_TRUE(toEnd->isEnabled());
}

}  // namespace

namespace {

int redPixelsOf(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    return count;
}

// A designer that was opened and closed leaves the input box alone: what is typed while it is
// closed does not reach its drawn line (nor costs a reading of the text), and it takes the input
// again when it opens. Its Build reads the input box as it is then.
TEST(DesignerInput, FollowsTheInputOnlyWhileItIsOpen) {
    WindowUnderTest w;
    setEditor(w.ColorControl1.control, 256, 1, 1);
    setEditor(w.ColorControl2.control, 256, 1, 1);
    w.Text1->setText(QStringLiteral("MMMM"));
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    auto* line = partOf<QWidget>(designer, QStringLiteral("DesignerLine"));
    ASSERT_GT(redPixelsOf(line), 0);

    QTest::keyClick(designer, Qt::Key_Escape);
    ASSERT_FALSE(designer->isVisible());
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Text1, Qt::Key_Delete);
    QTest::keyClicks(w.Text1, QStringLiteral("  "));
    EXPECT_GT(redPixelsOf(line), 0) << "the closed designer drew the changed input";

    designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(redPixelsOf(line), 0) << "the opened designer kept the old input";
    QTest::keyClick(w.Text1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(w.Text1, QStringLiteral("M"));
    EXPECT_GT(redPixelsOf(line), 0) << "the open designer did not follow a key";

    WindowUnderTest::click(partOf<QPushButton>(designer, QStringLiteral("Build")));
    const QString built = w.Text2->text();
    EXPECT_EQ(markup::stripMarkup(built.toStdU16String()), u"M  ");
    EXPECT_TRUE(built.startsWith(QStringLiteral("|c"))) << built.toStdString();
}

}  // namespace
