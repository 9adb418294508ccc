// Every control that Tab reaches, in every window, shows that it holds the keyboard focus: the
// window drawn with the focus on a control far away and drawn again with the focus on it differ
// around it in a mark of strong contrast, long enough to be seen. The screen tests run this at
// other scale factors too, where the mark must grow with the pixels.
#include "MainWindowHarness.h"
#include "MapFixtures.h"
#include "editor/ColourChooser.h"
#include "mainwindow/MapStringsWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using test_support::WindowUnderTest;

// A channel that moves by a quarter of its range is a change of colour anyone sees, not a shade.
constexpr int kStrongChange = 64;
// Room around a control for a mark the style or the control draws just outside it.
constexpr int kAround = 3;

std::string describe(const QWidget* control) {
    std::string name = control->metaObject()->className();
    if (!control->objectName().isEmpty()) {
        name += ' ';
        name += control->objectName().toStdString();
    }
    if (!control->accessibleName().isEmpty()) {
        name += " \"" + control->accessibleName().toStdString() + "\"";
    }
    return name;
}

// The controls in the order Tab reaches them, from the one that holds the focus now.
std::vector<QWidget*> tabStops(QWidget* window) {
    std::vector<QWidget*> stops;
    for (int i = 0; i < 200; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused->window() != window) {
            ADD_FAILURE() << "Tab left the window for "
                          << (focused ? describe(focused) + " in " + describe(focused->window())
                                      : "nothing");
            break;
        }
        if (std::find(stops.begin(), stops.end(), focused) != stops.end()) {
            break;
        }
        stops.push_back(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return stops;
}

QRect areaOf(QWidget* window, const QWidget* control) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size())
        .adjusted(-kAround, -kAround, kAround, kAround);
}

QImage drawnWithFocusOn(QWidget* window, QWidget* focus, const QRect& area) {
    focus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(focus->hasFocus()) << describe(focus);
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnWithoutFocus(QWidget* window, QWidget* control, const QRect& area) {
    control->clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(control->hasFocus()) << describe(control);
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that changed strongly between two pictures, in device pixels: how many, and the
// rectangle that holds them all.
struct Mark {
    int pixels = 0;
    QRect extent;
};

Mark strongChanges(const QImage& before, const QImage& after) {
    Mark mark;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            const int change =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            if (change >= kStrongChange) {
                ++mark.pixels;
                mark.extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return mark;
}

// A control stretched by its layout (a check box across a row) is measured at its own size.
QSize ownSize(const QWidget* control, qreal pixelRatio) {
    const QSize hint = control->sizeHint();
    const QSize own = hint.isValid() ? control->size().boundedTo(hint) : control->size();
    return (QSizeF(own) * pixelRatio).toSize();
}

// The least mark that shows: it spans at least half the control's width and half its height (a
// caret does not), and its pixels would make a line one device pixel thick along half the
// control's outline.
void expectVisibleMark(const Mark& mark, QSize own, const std::string& control) {
    EXPECT_GE(mark.pixels, (own.width() + own.height()) / 2) << control;
    EXPECT_GE(mark.extent.width(), own.width() / 2) << control;
    EXPECT_GE(mark.extent.height(), own.height() / 2) << control;
}

void expectEveryStopShowsItsFocus(QWidget* window, std::size_t fewestStops) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The window system makes a dialog the active window a moment after it shows.
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    if (!window->isAncestorOf(QApplication::focusWidget())) {
        QTest::keyClick(window, Qt::Key_Tab);
    }
    const std::vector<QWidget*> stops = tabStops(window);
    ASSERT_GE(stops.size(), fewestStops);
    for (QWidget* control : stops) {
        const QRect area = areaOf(window, control);
        const auto far = std::find_if(stops.begin(), stops.end(), [&](QWidget* other) {
            return !areaOf(window, other).intersects(area);
        });
        // In a window of few controls each may border on every other: the control is then drawn
        // without the focus first.
        const QImage before = far != stops.end() ? drawnWithFocusOn(window, *far, area)
                                                 : drawnWithoutFocus(window, control, area);
        const QImage after = drawnWithFocusOn(window, control, area);
        expectVisibleMark(strongChanges(before, after), ownSize(control, after.devicePixelRatio()),
                          describe(control) + " shows no visible focus");
    }
}

struct Window {
    const char* name;
    // Opens the window; `scratch` is a folder for the files it works on, gone after the test.
    std::function<QWidget*(WindowUnderTest&, const std::filesystem::path& scratch)> open;
    // The fewest controls Tab must reach: fewer means Tab stopped short.
    std::size_t fewestStops = 4;
};

QWidget* openedBy(WindowUnderTest& w, const char* action, const char* window) {
    w.window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    QWidget* opened = w.window->findChild<QWidget*>(QString::fromLatin1(window));
    if (opened != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(opened));
    }
    return opened;
}

// Map Strings with a map open and an entry chosen, so that every button it has takes the focus.
QWidget* mapStringsWithAMap(WindowUnderTest& w, const std::filesystem::path& scratch) {
    test_support::writeFile(scratch / "war3map.wts", "STRING 1\n{\nFootman\n}\n");
    test_support::writeFile(scratch / "war3map.w3u", "TRIGSTR_001");
    auto* window =
        static_cast<mainwindow::MapStringsWindow*>(openedBy(w, "MapStringsAction", "MapStrings"));
    if (window != nullptr) {
        EXPECT_TRUE(window->openMap(QString::fromStdU16String(scratch.u16string())));
        window->findChild<QTreeWidget*>(QStringLiteral("MapEntries"))
            ->topLevelItem(0)
            ->setSelected(true);
    }
    return window;
}

const Window kWindows[] = {
    {"MainWindow", [](WindowUnderTest& w, const auto&) -> QWidget* { return w.window.get(); }},
    {"GamePreview", [](WindowUnderTest& w,
                       const auto&) { return openedBy(w, "GamePreviewAction", "GamePreview"); }},
    {"GradientDesigner",
     [](WindowUnderTest& w, const auto&) {
         return openedBy(w, "GradientDesignerAction", "GradientDesigner");
     }},
    {"ColourDialog",
     [](WindowUnderTest& w, const auto&) -> QWidget* {
         auto* chooser = new editor::ColourChooser(w.window.get());
         chooser->setAttribute(Qt::WA_DeleteOnClose);
         chooser->openOn(QColor(200, 100, 50));
         chooser->show();
         return chooser;
     }},
    {"MapStrings", mapStringsWithAMap},
    {"OutputHistory",
     [](WindowUnderTest& w, const auto&) {
         // An output in the history, so that Restore takes the focus.
         WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
         WindowUnderTest::click(w.Command1);
         return openedBy(w, "OutputHistoryAction", "OutputHistory");
     },
     // The list, the chosen output as drawn, Restore.
     3},
};

class FocusVisibility : public ::testing::TestWithParam<Window> {};

TEST_P(FocusVisibility, EveryControlTabReachesShowsItsFocus) {
    test_support::TemporaryFolder scratch;
    WindowUnderTest w;
    QWidget* window = GetParam().open(w, scratch.path());
    ASSERT_NE(window, nullptr);
    expectEveryStopShowsItsFocus(window, GetParam().fewestStops);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FocusVisibility, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
