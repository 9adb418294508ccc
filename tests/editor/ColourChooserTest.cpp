// The colour dialog as a user works it: with the keyboard alone, typing and pasting hex, dropping
// colours onto the custom wells; and nothing of it lands on the disk.
#include "editor/ColourChooser.h"
#include "editor/ColourField.h"
#include "editor/ColourWell.h"
#include "editor/cmmnDia.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace {

namespace cmmnDia = editor::cmmnDia;
using editor::ColourChooser;
using editor::ColourWell;

// Runs `act` on the next colour dialog once its own event loop runs.
void whenShown(std::function<void(ColourChooser*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<ColourChooser*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The window system makes the dialog the active window a moment after it shows.
        for (int i = 0; i < 200 && QApplication::activeWindow() != dialog; ++i) {
            QTest::qWait(5);
        }
        ASSERT_EQ(QApplication::activeWindow(), dialog);
        act(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the test left the dialog open";
            dialog->reject();
        }
    });
}

QWidget* focused() {
    return QApplication::focusWidget();
}

void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), which, modifiers);
}

void typeKeys(const QString& text) {
    QTest::keyClicks(focused(), text);
}

class ColourChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        cmmnDia::state() = {};
        owner.resize(600, 400);
        owner.show();
        owner.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    tk::Form owner;
};

// Typing over the entry the dialog opens in, and Enter, picks the colour; Escape gives up on the
// next, which opens on the colour picked.
TEST_F(ColourChooserTest, TheKeyboardAloneTypesAColourAndEndsTheDialog) {
    whenShown([](ColourChooser* dialog) {
        ASSERT_EQ(focused(), dialog->findChild<QLineEdit*>(QStringLiteral("Hex")));
        key(Qt::Key_A, Qt::ControlModifier);
        typeKeys(QStringLiteral("1ce6b9"));
        EXPECT_EQ(dialog->currentColour(), QColor(0x1C, 0xE6, 0xB9));
        key(Qt::Key_Return);
    });
    const editor::ColorPickResult picked = cmmnDia::ChooseColorCentered(&owner, -1);
    EXPECT_EQ(picked.color, 0x00B9E61Cu);
    EXPECT_EQ(picked.cancelled, 0);

    whenShown([](ColourChooser* dialog) {
        EXPECT_EQ(dialog->currentColour(), QColor(0x1C, 0xE6, 0xB9));
        key(Qt::Key_A, Qt::ControlModifier);
        typeKeys(QStringLiteral("000000"));
        key(Qt::Key_Escape);
    });
    const editor::ColorPickResult cancelled = cmmnDia::ChooseColorCentered(&owner, -1);
    EXPECT_EQ(cancelled.color, 0u);
    EXPECT_EQ(cancelled.cancelled, -1);
    EXPECT_EQ(cmmnDia::state().rgbResult, 0x00B9E61Cu);
}

// Tab visits every control that takes the focus, each once, before it comes back; on the way the
// spin boxes, the field, the strip and a well each change the colour from the keyboard, and Enter
// still means OK wherever the focus stands.
TEST_F(ColourChooserTest, TabReachesEveryControlAndEachWorksFromTheKeyboard) {
    whenShown([](ColourChooser* dialog) {
        std::set<QWidget*> focusable;
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            if (child->isVisibleTo(dialog) && child->focusPolicy() & Qt::TabFocus &&
                child->focusProxy() == nullptr) {
                focusable.insert(child);
            }
        }
        std::set<QWidget*> visited;
        QWidget* start = focused();
        do {
            EXPECT_TRUE(visited.insert(focused()).second) << focused()->objectName().toStdString();
            key(Qt::Key_Tab);
        } while (focused() != start && visited.size() <= focusable.size());
        EXPECT_EQ(visited, focusable);

        const auto tabTo = [&](const char* name) {
            QWidget* target = dialog->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(target, nullptr) << name;
            for (std::size_t i = 0; i <= focusable.size() && focused() != target; ++i) {
                key(Qt::Key_Tab);
            }
            ASSERT_EQ(focused(), target) << name;
        };
        tabTo("Red");
        key(Qt::Key_A, Qt::ControlModifier);
        typeKeys(QStringLiteral("200"));
        EXPECT_EQ(dialog->currentColour(), QColor(200, 0, 0));
        tabTo("ValueStrip");
        key(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(dialog->currentColour().red(), 190);
        tabTo("HueSaturationField");
        // Hue 0 to 120 at full saturation and value 190: pure green.
        for (int i = 0; i < 12; ++i) {
            key(Qt::Key_Right, Qt::ShiftModifier);
        }
        EXPECT_EQ(dialog->currentColour(), QColor(0, 190, 0));
        EXPECT_EQ(dialog->findChild<QSpinBox*>(QStringLiteral("Hue"))->value(), 120);
        tabTo("BasicColour0");
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        EXPECT_EQ(dialog->currentColour(), QColor(0x00, 0x42, 0xFF));
        tabTo("AddToCustomColours");
        key(Qt::Key_Space);
        EXPECT_EQ(dialog->customColour(0), QColor(0x00, 0x42, 0xFF));
        key(Qt::Key_Return);
    });
    const editor::ColorPickResult picked = cmmnDia::ChooseColorCentered(&owner, -1);
    EXPECT_EQ(picked.color, 0x00FF4200u);
    EXPECT_EQ(cmmnDia::state().customColors[0], 0x00FF4200u);
}

// Each palette is one Tab stop, entered on the well chosen last; the arrows walk its wells without
// choosing them and stop at its edge, Space chooses, and Enter chooses and ends the dialog.
TEST_F(ColourChooserTest, EachPaletteIsOneTabStopWalkedByTheArrows) {
    cmmnDia::state().customColors.fill(0xFEFEFEFEu);
    cmmnDia::state().customColorsSet = true;
    cmmnDia::state().customColors[1] = 0x00302010u;
    cmmnDia::state().customColors[3] = 0x00605040u;
    whenShown([](ColourChooser* dialog) {
        const auto well = [dialog](const char* name) {
            return dialog->findChild<ColourWell*>(QString::fromLatin1(name));
        };
        int wellStops = 0;
        for (ColourWell* each : dialog->findChildren<ColourWell*>()) {
            wellStops += each->focusPolicy() & Qt::TabFocus ? 1 : 0;
        }
        EXPECT_EQ(wellStops, 3) << "the old colour and one well per palette";

        const QColor opened = dialog->currentColour();
        key(Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(focused(), well("BasicColour0"));
        const struct {
            Qt::Key key;
            int times;
            const char* reaches;
        } walk[] = {{Qt::Key_Right, 2, "BasicColour2"}, {Qt::Key_Down, 1, "BasicColour7"},
                    {Qt::Key_Left, 5, "BasicColour5"},  {Qt::Key_Up, 3, "BasicColour0"},
                    {Qt::Key_End, 1, "BasicColour4"},   {Qt::Key_Down, 9, "BasicColour24"}};
        for (const auto& step : walk) {
            for (int i = 0; i < step.times; ++i) {
                key(step.key);
            }
            EXPECT_EQ(focused(), well(step.reaches)) << step.reaches;
        }
        EXPECT_EQ(dialog->currentColour(), opened);
        key(Qt::Key_Space);
        EXPECT_EQ(dialog->currentColour(), QColor(0xFF, 0xCC, 0x00));

        // Out and back in: the palette is entered where the user left it.
        key(Qt::Key_Tab);
        EXPECT_NE(qobject_cast<ColourWell*>(focused()), well("BasicColour23"));
        key(Qt::Key_Backtab);
        EXPECT_EQ(focused(), well("BasicColour24"));

        // The custom wells are numbered down each column; the arrows follow the grid as drawn.
        key(Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(focused(), well("CustomColour0"));
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        EXPECT_EQ(focused(), well("CustomColour3"));
        key(Qt::Key_Space);
        EXPECT_EQ(dialog->currentColour(), QColor(0x40, 0x50, 0x60));
        key(Qt::Key_Up);
        key(Qt::Key_Left);
        EXPECT_EQ(focused(), well("CustomColour0"));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
    });
    const editor::ColorPickResult picked = cmmnDia::ChooseColorCentered(&owner, -1);
    EXPECT_EQ(picked.cancelled, 0);
    EXPECT_EQ(picked.color, 0x00302010u);
}

// The well the arrows reach shows it: a frame in the highlight colour that no other well has.
TEST_F(ColourChooserTest, TheWellWithTheFocusIsFramedInTheHighlightColour) {
    whenShown([](ColourChooser* dialog) {
        const auto edgeOf = [](ColourWell* well) {
            const QImage look = well->grab().toImage();
            return look.pixelColor(1, look.height() / 2);
        };
        for (const char* name : {"BasicColour21", "CustomColour0"}) {
            SCOPED_TRACE(name);
            auto* well = dialog->findChild<ColourWell*>(QString::fromLatin1(name));
            ASSERT_NE(well, nullptr);
            const QColor highlight = well->palette().color(QPalette::Highlight);
            EXPECT_NE(edgeOf(well), highlight);
            well->setFocus(Qt::OtherFocusReason);
            EXPECT_EQ(edgeOf(well), highlight);
            dialog->findChild<QLineEdit*>(QStringLiteral("Hex"))->setFocus(Qt::OtherFocusReason);
            EXPECT_NE(edgeOf(well), highlight);
        }
        key(Qt::Key_Escape);
    });
    cmmnDia::ChooseColorCentered(&owner, -1);
}

struct HexEntry {
    const char* typed;
    QColor reads;  // invalid: refused
};

// What the entry takes; a refusal marks the entry and leaves the colour as it was.
TEST_F(ColourChooserTest, TheHexEntryTakesHexAndNamesAndMarksAWrongEntry) {
    ColourChooser dialog(&owner);
    dialog.openOn(QColor(1, 2, 3));
    auto* hex = dialog.findChild<QLineEdit*>(QStringLiteral("Hex"));
    ASSERT_NE(hex, nullptr);
    const HexEntry rows[] = {
        {"#ff8040", QColor(0xFF, 0x80, 0x40)},
        {"FF8040", QColor(0xFF, 0x80, 0x40)},
        {"  #a0B0c0 \n", QColor(0xA0, 0xB0, 0xC0)},
        {"orange", QColor(0xFF, 0xA5, 0x00)},
        {"player:teal", QColor(0x1C, 0xE6, 0xB9)},
        {"game:gold", QColor(0xFF, 0xCC, 0x00)},
        {"#ff80", QColor()},
        {"#ff80401", QColor()},
        {"FFFF8040", QColor()},
        {"#gg8040", QColor()},
        {"notacolour", QColor()},
        {"", QColor()},
    };
    for (const HexEntry& row : rows) {
        SCOPED_TRACE(row.typed);
        dialog.setCurrentColour(QColor(1, 2, 3));
        EXPECT_TRUE(hex->styleSheet().isEmpty());
        // Put in whole, as a paste does.
        hex->selectAll();
        hex->insert(QString::fromLatin1(row.typed));
        if (row.reads.isValid()) {
            EXPECT_EQ(dialog.currentColour(), row.reads);
            EXPECT_TRUE(hex->styleSheet().isEmpty());
            EXPECT_TRUE(hex->toolTip().isEmpty());
            EXPECT_EQ(hex->text(), QString::fromLatin1(row.typed)) << "rewritten under the caret";
        } else {
            EXPECT_EQ(dialog.currentColour(), QColor(1, 2, 3));
            EXPECT_TRUE(hex->styleSheet().contains(QStringLiteral("border")));
            EXPECT_FALSE(hex->toolTip().isEmpty());
        }
    }
    // Another control's change writes the colour back into the entry and clears the mark.
    dialog.findChild<QSpinBox*>(QStringLiteral("Green"))->setValue(9);
    EXPECT_EQ(hex->text(), QStringLiteral("#010903"));
    EXPECT_TRUE(hex->styleSheet().isEmpty());
}

// A drop delivered to a custom well as Qt delivers one: the enter event must be accepted before
// the drop, and only colour data is taken.
bool dropOnto(QWidget* well, QMimeData* data) {
    const QPointF at(well->width() / 2.0, well->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &drop);
    return drop.isAccepted();
}

TEST_F(ColourChooserTest, AColourDroppedOnACustomWellBecomesThatCustomColour) {
    ColourChooser dialog(&owner);
    ColourChooser::CustomColours stored{};
    stored.fill(0xFEFEFEFEu);
    dialog.setCustomColours(stored);
    dialog.openOn(QColor(1, 2, 3));
    auto* well = dialog.findChild<ColourWell*>(QStringLiteral("CustomColour9"));
    ASSERT_NE(well, nullptr);

    QMimeData text;
    text.setText(QStringLiteral("#FF0000"));
    EXPECT_FALSE(dropOnto(well, &text));
    EXPECT_EQ(dialog.customColours()[9], 0xFEFEFEFEu);

    QMimeData colour;
    colour.setColorData(QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(dropOnto(well, &colour));
    EXPECT_EQ(dialog.customColours()[9], 0x00563412u);
    EXPECT_EQ(well->colour(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(dialog.customColours()[8], 0xFEFEFEFEu);
    // The dialog's own colour is not what a drop changes.
    EXPECT_EQ(dialog.currentColour(), QColor(1, 2, 3));

    // A basic well takes no drops.
    auto* basic = dialog.findChild<ColourWell*>(QStringLiteral("BasicColour0"));
    ASSERT_NE(basic, nullptr);
    EXPECT_FALSE(dropOnto(basic, &colour));
    EXPECT_EQ(basic->colour(), QColor(0xFF, 0x03, 0x03));
    EXPECT_EQ(basic->toolTip(), QStringLiteral("Red"));
}

// Shown at its own size, every caption of the dialog gets the room its text needs, on every screen
// the layout tests run on (scaled and at 72 dpi).
TEST_F(ColourChooserTest, EveryCaptionIsWhole) {
    ColourChooser dialog(&owner);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(child)) {
            caption = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            caption = button->text();
        }
        if (caption.isEmpty()) {
            continue;
        }
        EXPECT_GE(child->width(), child->sizeHint().width()) << caption.toStdString();
        EXPECT_GE(child->height(), child->sizeHint().height()) << caption.toStdString();
        EXPECT_TRUE(dialog.rect().contains(QRect(child->mapTo(&dialog, QPoint()), child->size())))
            << caption.toStdString();
    }
    // The spin boxes show their largest value whole.
    for (QSpinBox* box : dialog.findChildren<QSpinBox*>()) {
        EXPECT_GE(box->width(), box->minimumSizeHint().width()) << box->objectName().toStdString();
    }
}

// What a screen reader gets: every control that can take the focus, each well of a palette
// included, has a name; the field and the strip are sliders whose values it can read and set.
TEST_F(ColourChooserTest, EveryFocusableControlIsNamedAndTheSurfacesAreSliders) {
    ColourChooser dialog(&owner);
    dialog.openOn(QColor(64, 128, 255));
    int wells = 0;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // A spin box's own entry is its focus proxy, and the spin box is what is named.
        const bool proxied = qobject_cast<QAbstractSpinBox*>(child->parentWidget()) != nullptr;
        if (child->focusPolicy() != Qt::NoFocus && child->focusProxy() == nullptr && !proxied) {
            wells += qobject_cast<ColourWell*>(child) != nullptr ? 1 : 0;
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(child);
            ASSERT_NE(access, nullptr);
            EXPECT_FALSE(access->text(QAccessible::Name).isEmpty())
                << child->metaObject()->className() << ' ' << child->objectName().toStdString();
        }
    }
    // The old colour, 25 basic and 16 custom wells.
    EXPECT_EQ(wells, 1 + 25 + 16);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  dialog.findChild<ColourWell*>(QStringLiteral("BasicColour9")))
                  ->text(QAccessible::Description),
              QStringLiteral("#7EBFF1"));

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(
        dialog.findChild<editor::HueSaturationField*>(QStringLiteral("HueSaturationField")));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::Slider);
    EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("hue 220, saturation 191"));
    ASSERT_NE(field->valueInterface(), nullptr);
    EXPECT_EQ(field->valueInterface()->maximumValue().toInt(), 359);
    field->valueInterface()->setCurrentValue(0);
    // Hue 0 at saturation 191 and value 255: 255 * (1 - 191 / 255) = 64 for green and blue.
    EXPECT_EQ(dialog.currentColour(), QColor(255, 64, 64));

    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(
        dialog.findChild<editor::ValueStrip*>(QStringLiteral("ValueStrip")));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::Slider);
    ASSERT_NE(strip->valueInterface(), nullptr);
    EXPECT_EQ(strip->valueInterface()->currentValue().toInt(), 255);
    strip->valueInterface()->setCurrentValue(0);
    EXPECT_EQ(dialog.currentColour(), QColor(0, 0, 0));
    EXPECT_EQ(strip->text(QAccessible::Value), QStringLiteral("0"));
}

// Every place Qt or the program could keep settings or state points into one empty folder, and it
// stays empty through picks, adds and drops in two dialogs.
TEST_F(ColourChooserTest, PicksAddsAndDropsWriteNothingAnywhere) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, home.path());
        }
    }
    const QByteArray folders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                  "XDG_STATE_HOME"};
    for (const QByteArray& folder : folders) {
        qputenv(folder.constData(), home.filePath(QString::fromLatin1(folder)).toLocal8Bit());
    }
    QStandardPaths::setTestModeEnabled(true);
    const auto entriesUnderHome = [&] {
        QStringList found;
        QDirIterator walk(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            found << walk.next();
        }
        return found;
    };

    for (int round = 0; round < 2; ++round) {
        whenShown([](ColourChooser* dialog) {
            dialog->setCurrentColour(QColor(10, 20, 30));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddToCustomColours")),
                              Qt::LeftButton);
            QMimeData colour;
            colour.setColorData(QColor(40, 50, 60));
            EXPECT_TRUE(
                dropOnto(dialog->findChild<ColourWell*>(QStringLiteral("CustomColour4")), &colour));
            QTest::mouseClick(dialog->findChild<ColourWell*>(QStringLiteral("BasicColour3")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        EXPECT_EQ(cmmnDia::ChooseColorCentered(&owner, -1).cancelled, 0);
        EXPECT_EQ(entriesUnderHome(), QStringList());
    }
    EXPECT_EQ(cmmnDia::state().customColors[4], 0x003C3228u);
    QStandardPaths::setTestModeEnabled(false);
    for (const QByteArray& folder : folders) {
        qunsetenv(folder.constData());
    }
}

}  // namespace
