// The Gradient Designer, the Game Preview and Map Strings as they are laid out on each screen the
// layout tests run on: every caption whole, no control over another, nothing outside the window,
// tooltips no wider than it, and the designer keeping its size whatever the input's first line.
#include "MainWindowHarness.h"
#include "MapFixtures.h"
#include "mainwindow/GradientDesigner.h"
#include "mainwindow/MapStringsWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <vector>

namespace {

using test_support::WindowUnderTest;

QWidget* openWith(WindowUnderTest& w, Qt::Key key, const char* name) {
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, key);
    auto* window = w.window->findChild<QWidget*>(QString::fromLatin1(name));
    if (window != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
}

// The part of `control` its window shows: its rectangle cut by each parent's.
QRect shownRect(const QWidget* control, const QWidget* window) {
    QRect shown(control->mapTo(window, QPoint()), control->size());
    for (const QWidget* parent = control->parentWidget(); parent != window;
         parent = parent->parentWidget()) {
        shown &= QRect(parent->mapTo(window, QPoint()), parent->size());
    }
    return shown;
}

// The controls a user reads or works, without the pieces Qt builds them from.
std::vector<QWidget*> controlsOf(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const bool part = child->objectName().startsWith(u"qt_") ||
                          qobject_cast<QComboBox*>(child->parentWidget()) != nullptr ||
                          qobject_cast<QAbstractSpinBox*>(child->parentWidget()) != nullptr;
        const bool leaf = qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
                          qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
                          qobject_cast<QAbstractSpinBox*>(child) ||
                          child->focusPolicy() != Qt::NoFocus;
        if (!part && leaf && child->isVisibleTo(window)) {
            controls.push_back(child);
        }
    }
    return controls;
}

// A tooltip is read beside its control: no line of it runs wider than the window.
void expectTooltipLinesWithinTheWindow(QWidget* window) {
    const QFontMetrics metrics(QToolTip::font());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        for (const QString& line : control->toolTip().split(u'\n')) {
            EXPECT_LE(metrics.horizontalAdvance(line), window->width())
                << control->objectName().toStdString() << ": " << line.toStdString();
        }
    }
}

void expectWholeAndApart(QWidget* window) {
    const std::vector<QWidget*> controls = controlsOf(window);
    ASSERT_GT(controls.size(), 5u);
    for (QWidget* control : controls) {
        const std::string name =
            control->objectName().toStdString() + " " + control->metaObject()->className();
        EXPECT_TRUE(window->rect().contains(shownRect(control, window))) << name;
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->wordWrap()) {
            // A wrapped caption fits any width, in as many lines as that width takes.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->text().toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            caption = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            caption = button->text();
        }
        if (!caption.isEmpty()) {
            EXPECT_GE(control->width(), control->sizeHint().width()) << caption.toStdString();
            EXPECT_GE(control->height(), control->sizeHint().height()) << caption.toStdString();
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) {
                continue;
            }
            EXPECT_FALSE(shownRect(controls[i], window).intersects(shownRect(controls[j], window)))
                << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString();
        }
    }
}

TEST(NewWindowsLayout, TheDesignerShowsEveryCaptionWholeAndNoControlOverAnother) {
    WindowUnderTest w;
    QWidget* designer = openWith(w, Qt::Key_F3, "GradientDesigner");
    ASSERT_NE(designer, nullptr);
    expectWholeAndApart(designer);
    expectTooltipLinesWithinTheWindow(designer);
}

// With every budget exceeded each figure reads at its longest.
TEST(NewWindowsLayout, ThePreviewShowsEveryCaptionWholeAndNoControlOverAnother) {
    WindowUnderTest w;
    w.Text2->setText(QString(5000, u'x'));
    QWidget* preview = openWith(w, Qt::Key_F2, "GamePreview");
    ASSERT_NE(preview, nullptr);
    expectWholeAndApart(preview);
    expectTooltipLinesWithinTheWindow(preview);
    // And with the output split into lines, their list and the copy button shown.
    auto* split = preview->findChild<QPushButton*>(QStringLiteral("SplitLines"));
    ASSERT_NE(split, nullptr);
    QTest::mouseClick(split, Qt::LeftButton);
    QTest::qWait(20);
    expectWholeAndApart(preview);
    expectTooltipLinesWithinTheWindow(preview);
}

// Map Strings with no map open, where its state line reads at its longest.
TEST(NewWindowsLayout, MapStringsShowsEveryCaptionWholeAndNoControlOverAnother) {
    WindowUnderTest w;
    QWidget* mapStrings = openWith(w, Qt::Key_F4, "MapStrings");
    ASSERT_NE(mapStrings, nullptr);
    expectWholeAndApart(mapStrings);
    expectTooltipLinesWithinTheWindow(mapStrings);
}

// Each list box shows its chosen item whole in its text field.
void expectComboTextsWhole(QWidget* window) {
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(combo->currentText()))
            << combo->objectName().toStdString() << ": " << combo->currentText().toStdString();
    }
}

// With a map open: its own table and a locale's in the first list, the files in the second, an
// entry chosen so that every button is enabled.
TEST(NewWindowsLayout, MapStringsWithAMapShowsEveryCaptionWholeAndNoControlOverAnother) {
    test_support::TemporaryFolder folder;
    test_support::writeFile(folder.path() / "war3map.wts", "STRING 1\n{\nFootman\n}\n");
    test_support::writeFile(folder.path() / "war3map.w3u", "TRIGSTR_001");
    test_support::writeFile(folder.path() / "_Locales" / "deDE.w3mod" / "war3map.wts",
                            "STRING 1\n{\nFusssoldat\n}\n");
    WindowUnderTest w;
    auto* window =
        static_cast<mainwindow::MapStringsWindow*>(openWith(w, Qt::Key_F4, "MapStrings"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->openMap(QString::fromStdU16String(folder.path().u16string())));
    window->findChild<QTreeWidget*>(QStringLiteral("MapEntries"))
        ->topLevelItem(0)
        ->setSelected(true);
    QTest::qWait(20);
    expectWholeAndApart(window);
    expectComboTextsWhole(window);
    expectTooltipLinesWithinTheWindow(window);
}

// A first line long enough to wrap, there when the designer opens or typed later, shows as one
// row: the designer keeps the size its controls ask for, and nothing spreads apart.
TEST(NewWindowsLayout, ALongFirstLineLeavesTheDesignerItsSize) {
    WindowUnderTest w;
    const QString longLine = QStringLiteral("Hello world, map makers ").repeated(12);
    w.Text1->setText(longLine);
    QWidget* designer = openWith(w, Qt::Key_F3, "GradientDesigner");
    ASSERT_NE(designer, nullptr);
    auto* palette = designer->findChild<QWidget*>(QStringLiteral("PlayerPalette"));
    ASSERT_NE(palette, nullptr);
    const auto expectItsOwnSize = [&](const char* when) {
        QTest::qWait(20);
        EXPECT_EQ(designer->height(), designer->sizeHint().height()) << when;
        EXPECT_EQ(palette->height(), palette->sizeHint().height()) << when;
    };
    expectItsOwnSize("opened on a long line");
    const QSize opened = designer->size();
    w.Text1->setText(QStringLiteral("short"));
    expectItsOwnSize("after a short line");
    w.Text1->setText(longLine + longLine);
    expectItsOwnSize("after a longer line");
    EXPECT_EQ(designer->size(), opened);
    expectWholeAndApart(designer);
}

}  // namespace
