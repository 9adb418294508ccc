// The game preview through the window: F2 and the output box's menu open it, it draws the runs in
// their colours and follows every change of the output, its figures mark the budgets a text
// exceeds, Compact goes through Undo like Build It, and Remove Colour Codes is undone in the box.
#include "MainWindowHarness.h"
#include "mainwindow/GameCanvas.h"
#include "support/ContextMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include <cstdlib>
#include <map>
#include <ostream>

namespace {

using test_support::WindowUnderTest;

// The preview is a window of its own but a child object of the main window, so findChild reaches
// it by object name, hidden or shown. It gives null until the first opening creates the preview,
// which the first test relies on.
QWidget* previewOf(const WindowUnderTest& w) {
    return w.window->findChild<QWidget*>(QStringLiteral("GamePreview"));
}

// Opens the preview with F2 from the input box of the active main window and waits until it is
// drawn.
QWidget* openWithF2(WindowUnderTest& w) {
    // setFocus gives the keyboard to a box only while its window is active, so the main window is
    // activated and waited for first. The expectation does not stop the helper, so a window that
    // fails to become active is reported and the key is sent all the same.
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_F2);
    QWidget* preview = previewOf(w);
    // With no preview there is nothing to wait for, so null goes back to the caller, which asserts
    // on it before using any part of the window.
    if (preview != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    }
    return preview;
}

// Finds a part of the preview by object name and type; a wrong name and a wrong type both give
// null. Nothing is reported here, so a caller that goes on to use the part should assert on it
// first.
template <typename T>
T* partOf(QWidget* preview, const char* name) {
    return preview->findChild<T*>(QString::fromLatin1(name));
}

using test_support::actionCalled;
using test_support::openContextMenu;

// Pixels of the rectangle within a small distance of the colour; the glyphs are antialiased only
// at their edges, so a character drawn in a colour has many pixels of exactly that colour.
int pixelsNear(const QImage& image, const QRect& rect, QColor colour) {
    int count = 0;
    // Clipping to the image keeps pixelColor within its range. An empty rectangle, or one outside
    // the image, leaves loops that never run and a count of 0, so callers assert that a rectangle
    // is not empty before they read anything into a 0.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The distance is taken per channel and 24 itself still counts: for pure red a pixel
            // passes with red from 231 to 255 and with green and blue from 0 to 24. The colours
            // compared in these tests lie much further apart, so one pixel cannot count for two of
            // them.
            if (std::abs(pixel.red() - colour.red()) <= 24 &&
                std::abs(pixel.green() - colour.green()) <= 24 &&
                std::abs(pixel.blue() - colour.blue()) <= 24) {
                ++count;
            }
        }
    }
    return count;
}

// Replaces what the colour control's readout holds by way of the harness's typeOver. The value is
// decimal text, as in "255" for a full channel, which is why Latin-1 is enough.
void typeColour(tk::TextBox* readout, const char* value) {
    WindowUnderTest::typeOver(readout, QString::fromLatin1(value));
}

TEST(GamePreviewWindow, F2OpensOneNonModalWindowOwnedByTheMainWindow) {
    WindowUnderTest w;
    // The preview is made on demand: a freshly built main window has none.
    ASSERT_EQ(previewOf(w), nullptr);
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Game Preview"));
    EXPECT_EQ(preview->parentWidget(), w.window.get());
    EXPECT_EQ(preview->windowModality(), Qt::NonModal);

    // Closed and opened again from a button: still the one window, shown again.
    preview->close();
    // Closing hides the window without deleting it. This test, and others that close and reopen,
    // go on using the pointer they got at the first opening, so a preview that deleted itself on
    // close would leave them with a dangling one.
    EXPECT_FALSE(preview->isVisible());
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Command1, Qt::Key_F2);
    EXPECT_TRUE(preview->isVisible());
    // Counts by object name among all descendants, hidden ones included, so a second window made
    // by the second F2 would show up here even if the first were the one on screen.
    EXPECT_EQ(w.window->findChildren<QWidget*>(QStringLiteral("GamePreview")).size(), 1);
}

TEST(GamePreviewWindow, OutputMenuOpensThePreviewAndOnlyTheInputMenuRemovesCodes) {
    WindowUnderTest w;
    QMenu* outputMenu = openContextMenu(w.Text2);
    ASSERT_NE(outputMenu, nullptr);
    QAction* open = actionCalled(outputMenu, QStringLiteral("Game Preview"));
    // actionCalled gives null for an entry the menu lacks, which is how both halves of this test
    // check that an entry is absent.
    EXPECT_EQ(actionCalled(outputMenu, QStringLiteral("Remove Colour Codes")), nullptr);
    ASSERT_NE(open, nullptr);
    // trigger runs the action without a click on the menu, so the menu does not close by itself
    // and is closed by hand before the next one is opened.
    open->trigger();
    outputMenu->close();
    ASSERT_NE(previewOf(w), nullptr);
    EXPECT_TRUE(previewOf(w)->isVisible());

    QMenu* inputMenu = openContextMenu(w.Text1);
    ASSERT_NE(inputMenu, nullptr);
    EXPECT_NE(actionCalled(inputMenu, QStringLiteral("Remove Colour Codes")), nullptr);
    EXPECT_EQ(actionCalled(inputMenu, QStringLiteral("Game Preview")), nullptr);
    inputMenu->close();
}

struct Removal {
    // Becomes the last part of the test's name through the lambda at the end of the instantiation,
    // so it must be unique among the rows and made of letters and digits.
    const char* name;
    const char* typed;  // \r is the Enter key
    // The whole text expected in the box afterwards, with line breaks as the box returns them,
    // \r\n.
    const char* stripped;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages.
// Without it a row would be printed as the raw bytes of its pointers.
void PrintTo(const Removal& row, std::ostream* os) {
    *os << row.name;
}

class RemoveColourCodes : public ::testing::TestWithParam<Removal> {};

TEST_P(RemoveColourCodes, ReplacesTheInputAndCtrlZBringsItBack) {
    const Removal& row = GetParam();
    WindowUnderTest w;
    WindowUnderTest::type(w.Text1, QString::fromUtf8(row.typed));
    // Read back from the box, because the box does not hold what was typed byte for byte: a typed
    // \r comes back as \r\n. The undo check below compares with this text and not with row.typed.
    const QString typed = w.Text1->text();

    QMenu* menu = openContextMenu(w.Text1);
    ASSERT_NE(menu, nullptr);
    QAction* remove = actionCalled(menu, QStringLiteral("Remove Colour Codes"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    menu->close();
    EXPECT_EQ(w.Text1->text(), QString::fromUtf8(row.stripped));

    w.Text1->setFocus(Qt::MouseFocusReason);
    // A single Ctrl+Z has to restore the whole text, so the removal must be one step in the box's
    // own undo history. In the InvalidCodeIsKept row the removal changes nothing visible, and even
    // there the key must not take back any of the typing.
    QTest::keyClick(w.Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Text1->text(), typed);
}

// Codes and resets go in either letter case, and |n turns into a real line break. In the last row
// the first |c is followed by another bar and not by hex digits, so it is drawn as text. Taking
// out only |cFFFF0000 would leave |cx, where the drawn bar meets the c; the expected ||rcx puts a
// reset between them.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RemoveColourCodes,
    ::testing::Values(Removal{"CodesAndResets", "|cFFFF0000red|r and |CFF00ff00green|R",
                              "red and green"},
                      Removal{"BarNBecomesALineBreak", "a|nb", "a\r\nb"},
                      Removal{"TypedLineBreakStays", "|cFF112233a\rb", "a\r\nb"},
                      Removal{"InvalidCodeIsKept", "|cFFGG0000x", "|cFFGG0000x"},
                      // The bar drawn before the code must not start markup once it is gone.
                      Removal{"DrawnBarBeforeACode", "|c|cFFFF0000x", "||rcx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GamePreviewDrawing, RunsInTheirColoursOnTheDarkBackgroundAndWhiteByDefault) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    // Typed into the output box: the preview follows typing.
    WindowUnderTest::type(w.Text2, QStringLiteral("|cFFFF0000M|cFF00FF00M|rM|cFF2040FFM|nM"));
    auto* canvas = partOf<mainwindow::GameCanvas>(preview, "GameCanvas");
    ASSERT_NE(canvas, nullptr);
    // grab renders the widget at once, so the image shows the typed output without a pass of the
    // event loop.
    const QImage image = canvas->grab().toImage();

    const struct {
        // Line and run both count from 0. The second index of characterRect counts runs and not
        // characters, as the HTML test shows: four letters in one colour have no run 1.
        std::size_t line, run;
        QColor colour;
    } samples[] = {{0, 0, QColor(255, 0, 0)},
                   {0, 1, QColor(0, 255, 0)},
                   {0, 2, QColor(255, 255, 255)},
                   {0, 3, QColor(32, 64, 255)},
                   {1, 0, QColor(32, 64, 255)}};
    for (const auto& sample : samples) {
        const QRect rect = canvas->characterRect(sample.line, sample.run);
        // An empty rectangle would count 0 pixels of every colour and so pass the checks against
        // the other colours without looking at anything.
        ASSERT_FALSE(rect.isEmpty()) << sample.line << ',' << sample.run;
        EXPECT_GT(pixelsNear(image, rect, sample.colour), 8) << sample.line << ',' << sample.run;
        for (const auto& other : samples) {
            // Two samples share the blue, so the comparison goes by colour and not by position in
            // the table; otherwise each of them would be required to hold none of its own pixels.
            if (other.colour != sample.colour) {
                EXPECT_EQ(pixelsNear(image, rect, other.colour), 0)
                    << sample.line << ',' << sample.run;
            }
        }
    }
    // "|n" breaks the line: the second line lies below the first.
    EXPECT_GE(canvas->characterRect(1, 0).top(), canvas->characterRect(0, 0).bottom());
    // Two short lines at the top leave the bottom right corner empty, so the pixel there is plain
    // background and is compared exactly.
    const QColor corner = image.pixelColor(image.width() - 2, image.height() - 2);
    EXPECT_EQ(corner, QColor(12, 12, 16));
}

// A line whose characters stay (a build in other colours) is drawn in its new colours; a line
// whose characters change is drawn with its new runs.
TEST(GamePreviewDrawing, ANewOutputOfTheSameTextShowsItsNewColours) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    auto* canvas = partOf<mainwindow::GameCanvas>(preview, "GameCanvas");
    ASSERT_NE(canvas, nullptr);
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    const QColor blue(32, 64, 255);
    w.Text2->setText(QStringLiteral("|cFFFF0000MM|r|nMM"));
    w.Text2->setText(QStringLiteral("|cFF00FF00MM|r|nM|cFF2040FFW"));
    const QImage image = canvas->grab().toImage();
    const QRect recoloured = canvas->characterRect(0, 0);
    EXPECT_GT(pixelsNear(image, recoloured, green), 8);
    EXPECT_EQ(pixelsNear(image, recoloured, red), 0);
    const QRect added = canvas->characterRect(1, 1);
    ASSERT_FALSE(added.isEmpty());
    EXPECT_GT(pixelsNear(image, added, blue), 8);
}

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        // The entry is made on watching, so a widget that is never painted still appears in the
        // counts, with 0, and is checked like the rest.
        paints_[widget] = 0;
    }
    // The keys are bare pointers that the counter does not own, so the watched widgets must still
    // exist when a caller uses them.
    const std::map<QWidget*, int>& paints() const { return paints_; }
    void reset() {
        for (auto& [widget, count] : paints_) {
            count = 0;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast holds because watch, which accepts nothing but widgets, is the one place
            // that installs this filter.
            ++paints_[static_cast<QWidget*>(watched)];
        }
        // Returning false passes the event on, so a watched widget is still painted as usual.
        return false;
    }

private:
    std::map<QWidget*, int> paints_;
};

// After a new output of the same size the event loop repaints the canvas and none of the captions
// or controls around it, whose texts stay as they were.
TEST(GamePreviewDrawing, ANewOutputOfTheSameSizeRepaintsOnlyTheCanvas) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    auto* canvas = partOf<mainwindow::GameCanvas>(preview, "GameCanvas");
    ASSERT_NE(canvas, nullptr);
    PaintCounter counter;
    counter.watch(canvas);
    for (QWidget* part : preview->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(part) != nullptr || qobject_cast<QPushButton*>(part) != nullptr ||
            qobject_cast<QComboBox*>(part) != nullptr || qobject_cast<QSpinBox*>(part) != nullptr) {
            counter.watch(part);
        }
    }
    w.Text2->setText(QStringLiteral("|cFFFF0000MM|r|nMM"));
    // Delivers the paints left over from opening the window and from the first output, whose
    // figures do change a caption. They are then wiped by reset, so the counts below belong to the
    // second output alone.
    QCoreApplication::processEvents();
    counter.reset();
    // Both outputs are 18 characters and 18 bytes: 10 for the code, 2 letters, 2 for |r, 2 for |n
    // and 2 letters. The figures and budget marks therefore keep their texts, and a caption that
    // repaints does so without need.
    w.Text2->setText(QStringLiteral("|cFF00FF00MW|r|nMM"));
    QCoreApplication::processEvents();
    for (const auto& [widget, count] : counter.paints()) {
        if (widget == canvas) {
            EXPECT_GT(count, 0) << "the canvas";
        } else {
            EXPECT_EQ(count, 0) << widget->objectName().toStdString() << " repainted";
        }
    }
}

// A line wraps again when the preview widens or narrows, also when the same text was shown
// again in between.
TEST(GamePreviewDrawing, LinesWrapAgainWhenThePreviewChangesWidth) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    auto* canvas = partOf<mainwindow::GameCanvas>(preview, "GameCanvas");
    ASSERT_NE(canvas, nullptr);
    QString output;
    for (int k = 0; k < 80; ++k) {
        // The colours alternate so that no two neighbours can share a run. That makes 80 runs on
        // one line, and run 79 is the last M.
        output += k % 2 == 0 ? QStringLiteral("|cFFFF0000M ") : QStringLiteral("|cFF00FF00M ");
    }
    // Counts rows from the drop between the first and the last run. With rows 20 high and the last
    // run 60 lower, that is 1 + 60 / 20 = 4; on a single row the drop is 0 and the answer 1.
    const auto rowsOfTheLine = [&] {
        const int top = canvas->characterRect(0, 0).top();
        const int last = canvas->characterRect(0, 79).top();
        return last > top ? 1 + (last - top) / canvas->characterRect(0, 0).height() : 1;
    };
    w.Text2->setText(output);
    QCoreApplication::processEvents();
    const QSize size = preview->size();
    const int narrow = rowsOfTheLine();
    preview->resize(size.width() * 2, size.height());
    QCoreApplication::processEvents();
    // Sets the same text again while the window is wide. A canvas that remembers its layout by
    // text alone would then keep the wide rows after the window shrinks back, and the last check
    // would fail.
    w.Text2->setText(output);
    const int wide = rowsOfTheLine();
    EXPECT_LT(wide, narrow);
    preview->resize(size);
    QCoreApplication::processEvents();
    // The row counts can be compared only at equal widths, so the test stops here if the window
    // did not return to its old size.
    ASSERT_EQ(preview->size(), size);
    EXPECT_EQ(rowsOfTheLine(), narrow);
}

TEST(GamePreviewDrawing, HtmlOutputShowsTheFontTagColoursAndLeavesCompactOff) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    WindowUnderTest::type(w.Text1, QStringLiteral("MMMM"));
    typeColour(w.ColorControl1.Text1, "255");
    // Label4 builds the HTML form and Command1, further down, the form with bar codes. Compact
    // goes by the form of the current output: off after the first, on again after the second.
    w.click(w.Label4);
    ASSERT_EQ(w.Text2->text(), QStringLiteral("<font color='#FF0000'>MMMM</font>"));

    auto* canvas = partOf<mainwindow::GameCanvas>(preview, "GameCanvas");
    ASSERT_NE(canvas, nullptr);
    const QImage image = canvas->grab().toImage();
    const QRect first = canvas->characterRect(0, 0);
    EXPECT_GT(pixelsNear(image, first, QColor(255, 0, 0)), 8);
    // Rules out the default white, so the colour really comes from the font tag.
    EXPECT_EQ(pixelsNear(image, first, QColor(255, 255, 255)), 0);
    // One run only: the tags are not drawn.
    EXPECT_TRUE(canvas->characterRect(0, 1).isEmpty());

    auto* compact = partOf<QPushButton>(preview, "Compact");
    ASSERT_NE(compact, nullptr);
    EXPECT_FALSE(compact->isEnabled());
    w.click(w.Command1);
    EXPECT_TRUE(compact->isEnabled());
}

TEST(GamePreviewFollowing, FiguresFollowBuildItUndoRedoClearAndTyping) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    auto* figures = partOf<QLabel>(preview, "Figures");
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(figures->text(), QStringLiteral("0 characters, 0 UTF-8 bytes"));

    w.Text1->setText(QString::fromUtf8("a\xc3\xa9"));
    w.click(w.Command1);  // |c00000000aé|r
    // The code takes 10 characters, the text 2 and |r another 2, which makes 14. The é is one
    // character but two bytes in UTF-8, hence 15 bytes.
    EXPECT_EQ(figures->text(), QStringLiteral("14 characters, 15 UTF-8 bytes"));
    w.click(w.Command8);  // Clear
    EXPECT_EQ(figures->text(), QStringLiteral("0 characters, 0 UTF-8 bytes"));
    w.click(w.Command1);
    // Clear emptied the output before this build, so the state one step back is the empty text,
    // and the figures must return to 0 with it.
    w.click(w.Command3);  // Undo: the cleared output
    EXPECT_EQ(figures->text(), QStringLiteral("0 characters, 0 UTF-8 bytes"));
    w.click(w.Command4);  // Redo
    EXPECT_EQ(figures->text(), QStringLiteral("14 characters, 15 UTF-8 bytes"));
    WindowUnderTest::type(w.Text2, QStringLiteral("xy"));
    EXPECT_EQ(figures->text(), QStringLiteral("16 characters, 17 UTF-8 bytes"));
    WindowUnderTest::typeOver(w.Text2, QString());
    EXPECT_EQ(figures->text(), QStringLiteral("0 characters, 0 UTF-8 bytes"));
}

TEST(GamePreviewFollowing, AHiddenPreviewIsUpToDateWhenOpenedAgain) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    preview->close();
    WindowUnderTest::type(w.Text1, QStringLiteral("ab"));
    w.click(w.Command1);
    // The return value is not needed because F2 shows the same window again. The text was built
    // while the preview was hidden, so this passes whether the figures are brought up to date at
    // the change or at the showing.
    openWithF2(w);
    EXPECT_EQ(partOf<QLabel>(preview, "Figures")->text(),
              QStringLiteral("14 characters, 14 UTF-8 bytes"));
}

TEST(GamePreviewFollowing, ALongOutputShowsItsFirstPartAndSaysSo) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    auto* note = partOf<QLabel>(preview, "CutNote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    w.Text1->setText(QString(10000, u'x'));
    w.click(w.Command5);  // gradients on: one code per character
    w.click(w.Command1);
    EXPECT_TRUE(note->isVisible());
    // The limit counts drawn characters, not codes. The figures below still cover the whole
    // output: 10000 characters at 13 each, made of a 10 character code, the letter and |r.
    EXPECT_EQ(note->text(), QStringLiteral("Showing the first 6000 of 10000 drawn characters"));
    EXPECT_EQ(partOf<QLabel>(preview, "Figures")->text(),
              QStringLiteral("130000 characters, 130000 UTF-8 bytes"));
}

TEST(GamePreviewCompact, CompactThenUndoRestoresTheExactOutput) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    WindowUnderTest::type(w.Text1, QStringLiteral("ab cd"));
    w.click(w.Command5);
    w.click(w.Command1);
    const QString built = w.Text2->text();
    // With the start settings the gradient runs between equal colours, so all five characters, the
    // space included, carry the same code. Compact can therefore join them into one run: 65
    // characters become 10 + 5 + 2 = 17.
    ASSERT_EQ(built, QStringLiteral("|c00000000a|r|c00000000b|r|c00000000 |r|c00000000c|r"
                                    "|c00000000d|r"));

    auto* compact = partOf<QPushButton>(preview, "Compact");
    ASSERT_NE(compact, nullptr);
    QTest::mouseClick(compact, Qt::LeftButton);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00000000ab cd|r"));
    // The slot takes the output as it stood before Compact, which is what lets the same Undo and
    // Redo buttons serve it as they serve a build.
    EXPECT_EQ(w.window->undoSlot(), built);
    EXPECT_EQ(partOf<QLabel>(preview, "Figures")->text(),
              QStringLiteral("17 characters, 17 UTF-8 bytes"));

    w.click(w.Command3);  // Undo
    EXPECT_EQ(w.Text2->text(), built);
    w.click(w.Command4);  // Redo
    EXPECT_EQ(w.Text2->text(), QStringLiteral("|c00000000ab cd|r"));
}

// A byte order mark is a character of the text like any other: a leading one survives both
// rewrites (Qt's UTF-16 decoding would take it for a mark and drop it).
TEST(GamePreviewCompact, RewritesKeepALeadingByteOrderMark) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    w.Text2->setText(QStringLiteral("\uFEFF|cFFFF0000a|r|cFFFF0000b|r"));
    auto* compact = partOf<QPushButton>(preview, "Compact");
    ASSERT_NE(compact, nullptr);
    QTest::mouseClick(compact, Qt::LeftButton);
    // The two codes are equal and must come out as one. So this also proves that the text was
    // rewritten and not merely left alone with its mark in place.
    EXPECT_EQ(w.Text2->text(), QStringLiteral("\uFEFF|cFFFF0000ab|r"));

    w.Text1->setText(QStringLiteral("\uFEFF|cFFFF0000a|r"));
    QMenu* menu = openContextMenu(w.Text1);
    ASSERT_NE(menu, nullptr);
    QAction* remove = actionCalled(menu, QStringLiteral("Remove Colour Codes"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    menu->close();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("\uFEFFa"));
}

// Eight characters from black to red as Build It writes them: 104 bytes, whose neighbours are 31
// or 32 apart, so merging helps first at a tolerance of 32.
const QString kEightClassic = QStringLiteral(
    "|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d|r"
    "|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h|r");

// Types a budget into the preview's byte field, which chooses "bytes typed".
void typeBudget(QWidget* preview, const QString& bytes) {
    // A fatal assertion needs a function that returns nothing, and it leaves only this helper; the
    // calling test goes on.
    auto* field = partOf<QSpinBox>(preview, "FitBytes");
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::MouseFocusReason);
    // Selects the old figure so that the typed digits replace it and are not added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, bytes);
    EXPECT_EQ(partOf<QComboBox>(preview, "FitBudget")->currentText(),
              QStringLiteral("bytes typed"));
}

TEST(GamePreviewFit, RewritesPastedOutputInTheFinestFormThatFitsAsOneUndoableStep) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    w.Text2->setText(QStringLiteral("typed before"));
    w.Text2->setText(kEightClassic);
    // In compact form this text takes 8 codes of 10, 8 letters and one closing |r, 90 bytes in
    // all. A budget of 89 is one too few, so Fit has to go a step further and merge colours.
    // Joining one pair saves a code of 10 bytes and gives 80.
    typeBudget(preview, QStringLiteral("89"));
    QTest::mouseClick(partOf<QPushButton>(preview, "Fit"), Qt::LeftButton);
    // 7F after 60 is the one pair 31 apart: the least tolerance that fits merges it alone.
    const QString merged = QStringLiteral(
        "|cFF000000a|cFF200000b|cFF400000c|cFF600000de|cFF9F0000f|cFFBF0000g|cFFDF0000h|r");
    EXPECT_EQ(w.Text2->text(), merged);
    EXPECT_EQ(w.window->undoSlot(), kEightClassic);
    EXPECT_EQ(
        partOf<QLabel>(preview, "FitReport")->text(),
        QStringLiteral("compact, near colours merged (tolerance 31): 104 \u2192 80 of 89 bytes"));
    EXPECT_EQ(partOf<QLabel>(preview, "Figures")->text(),
              QStringLiteral("80 characters, 80 UTF-8 bytes"));

    w.click(w.Command3);  // Undo
    EXPECT_EQ(w.Text2->text(), kEightClassic);
    // The report describes the output Fit wrote, so it is emptied once Undo has brought back
    // another one.
    EXPECT_TRUE(partOf<QLabel>(preview, "FitReport")->text().isEmpty());
    w.click(w.Command4);  // Redo
    EXPECT_EQ(w.Text2->text(), merged);
}

TEST(GamePreviewFit, AChosenBudgetThatHoldsTheOutputOrCannotChangesNothing) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    w.Text2->setText(QStringLiteral("before"));
    w.click(w.Command1);
    w.Text2->setText(kEightClassic);
    // The build above gives the slot a known content. Had Fit taken an undo step without need, the
    // slot would hold the eight coloured letters instead.
    const QString slot = w.window->undoSlot();

    auto* budget = partOf<QComboBox>(preview, "FitBudget");
    ASSERT_NE(budget, nullptr);
    budget->setCurrentIndex(0);
    EXPECT_EQ(partOf<QSpinBox>(preview, "FitBytes")->value(), 127);
    QTest::mouseClick(partOf<QPushButton>(preview, "Fit"), Qt::LeftButton);
    // 104 bytes are within 127, so the text stays in its classic form even though the compact one
    // would be shorter.
    EXPECT_EQ(w.Text2->text(), kEightClassic);
    EXPECT_EQ(w.window->undoSlot(), slot);
    EXPECT_EQ(partOf<QLabel>(preview, "FitReport")->text(),
              QStringLiteral("classic: 104 \u2192 104 of 127 bytes, already within the budget"));

    // The smallest form keeps one code for the whole text: 10 + 8 + 2 = 20 bytes. A limit of 19 is
    // the largest that no form can meet.
    typeBudget(preview, QStringLiteral("19"));
    QTest::mouseClick(partOf<QPushButton>(preview, "Fit"), Qt::LeftButton);
    EXPECT_EQ(w.Text2->text(), kEightClassic);
    EXPECT_EQ(w.window->undoSlot(), slot);
    EXPECT_EQ(partOf<QLabel>(preview, "FitReport")->text(),
              QStringLiteral("Does not fit: even in one colour the text takes 20 bytes, over the "
                             "limit of 19: only a shorter text fits"));
}

TEST(GamePreviewFit, EachBudgetSaysWhereItsFigureComesFrom) {
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    const struct {
        const char* name;
        const char* tipHolds;
    } rows[] = {{"ChatLineBudget", "Unverified"},
                {"LobbyChatBudget", "gowarcraft3"},
                {"ObjectDataBudget", "saved game is loaded"},
                {"ScriptStringBudget", "about 4096 characters"}};
    for (const auto& row : rows) {
        auto* label = partOf<QLabel>(preview, row.name);
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_TRUE(label->toolTip().contains(QString::fromUtf8(row.tipHolds))) << row.name;
    }
    EXPECT_TRUE(partOf<QLabel>(preview, "ObjectDataBudget")->toolTip().contains(u"1.32.10"));
    // Goes through the controls by type and not by name, so a button, list or number field added
    // to the preview later without a tip fails here and is named in the message.
    for (QWidget* control : preview->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QSpinBox*>(control)) {
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
        }
    }
}

struct BudgetRow {
    const char* name;
    QString input;  // built solid with the start settings: 12 bytes of codes around it
    // chat line, lobby chat, object data string, script string
    const char* marks[4];
};

void PrintTo(const BudgetRow& row, std::ostream* os) {
    *os << row.name;
}

class GamePreviewBudgets : public ::testing::TestWithParam<BudgetRow> {};

TEST_P(GamePreviewBudgets, MarksEachBudgetTheOutputExceeds) {
    const BudgetRow& row = GetParam();
    WindowUnderTest w;
    QWidget* preview = openWithF2(w);
    ASSERT_NE(preview, nullptr);
    w.Text1->setText(row.input);
    w.click(w.Command1);
    const char* names[] = {"ChatLineBudget", "LobbyChatBudget", "ObjectDataBudget",
                           "ScriptStringBudget"};
    for (int i = 0; i < 4; ++i) {
        auto* label = partOf<QLabel>(preview, names[i]);
        ASSERT_NE(label, nullptr) << names[i];
        EXPECT_EQ(label->text(), QString::fromUtf8(row.marks[i])) << names[i];
    }
}

// These and the marks in the rows are narrow literals read back with fromUtf8, so the compiler
// must encode them as UTF-8 for the tick and the cross to match.
const char* const kChatFits = "\u2713 chat line (127 bytes, unverified)";
const char* const kLobbyFits = "\u2713 lobby chat (254 bytes)";
const char* const kObjectFits = "\u2713 object data string (1023 bytes)";
const char* const kScriptFits = "\u2713 script string (4096 bytes)";

// A limit itself still fits: 115 letters and 12 bytes of codes make exactly 127, and one more
// letter is 1 over. The 58 accented letters also reach 128, since each takes two bytes, so it is
// bytes that count. At 4085 letters the output is 4097 bytes and exceeds all four: by 3970, 3843,
// 3074 and 1.
INSTANTIATE_TEST_SUITE_P(
    Edges, GamePreviewBudgets,
    ::testing::Values(
        BudgetRow{
            "Ascii127Bytes", QString(115, u'a'), {kChatFits, kLobbyFits, kObjectFits, kScriptFits}},
        BudgetRow{"Ascii128Bytes",
                  QString(116, u'a'),
                  {"\u2717 chat line (127 bytes, unverified): 1 over", kLobbyFits, kObjectFits,
                   kScriptFits}},
        BudgetRow{"TwoByteCharacters128Bytes",
                  QString(58, u'\u00E9'),
                  {"\u2717 chat line (127 bytes, unverified): 1 over", kLobbyFits, kObjectFits,
                   kScriptFits}},
        BudgetRow{"Ascii255Bytes",
                  QString(243, u'a'),
                  {"\u2717 chat line (127 bytes, unverified): 128 over",
                   "\u2717 lobby chat (254 bytes): 1 over", kObjectFits, kScriptFits}},
        BudgetRow{"Ascii4097Bytes",
                  QString(4085, u'a'),
                  {"\u2717 chat line (127 bytes, unverified): 3970 over",
                   "\u2717 lobby chat (254 bytes): 3843 over",
                   "\u2717 object data string (1023 bytes): 3074 over",
                   "\u2717 script string (4096 bytes): 1 over"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
