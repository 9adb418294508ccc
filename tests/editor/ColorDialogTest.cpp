#include "editor/ColourChooser.h"
#include "editor/ColourWell.h"
#include "editor/cmmnDia.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace {

namespace cmmnDia = editor::cmmnDia;

// Watches for the colour dialog being shown and, once its own event loop runs, hands it to the
// test's user, who looks at it and ends it with one of its buttons.
class ColorDialogUser : public QObject {
public:
    using Act = std::function<void(editor::ColourChooser*)>;

    // The dialog is given the client size `size` as it is shown, before anything places it, so
    // that where it goes can be given in pixels.
    explicit ColorDialogUser(Act act, QSize size = QSize(524, 311))
        : act_(std::move(act)), size_(size) {
        qApp->installEventFilter(this);
    }
    ~ColorDialogUser() override { qApp->removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<editor::ColourChooser*>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show) {
            // One dialog per user: a later dialog is for whoever watches then.
            qApp->removeEventFilter(this);
            ++shown;
            // The dialog's layout fixes it at its size hint, which follows the font.
            dialog->layout()->setSizeConstraint(QLayout::SetNoConstraint);
            dialog->setFixedSize(size_);
            QMetaObject::invokeMethod(
                dialog,
                [this, dialog] {
                    act_(dialog);
                    if (dialog->isVisible()) {
                        ADD_FAILURE() << "the test left the dialog open";
                        dialog->reject();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Act act_;
    QSize size_;
};

void press(editor::ColourChooser* dialog, QDialogButtonBox::StandardButton which) {
    QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(which), nullptr);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

void addToCustomColours(editor::ColourChooser* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("Custom"))) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button adds to the custom colours";
}

QColor gray254() {
    return QColor(254, 254, 254);
}

class ColorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        cmmnDia::state() = {};
        owner.setTitle(QStringLiteral("owner"));
        owner.resize(601, 400);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // Puts the owner's outer frame at left, top.
    void placeOwner(int left, int top) {
        owner.move(left, top);
        QCoreApplication::processEvents();
        ASSERT_EQ(owner.frameGeometry().topLeft(), QPoint(left, top));
    }

    // The owner's client area is 601 by 400 and the dialog's 524 by 311; the offscreen
    // platform draws a frame 2 pixels wide around each, so their outer rectangles are 605 by 404
    // and 528 by 315.
    static void expectFrameAt(editor::ColourChooser* dialog, QPoint topLeft) {
        EXPECT_EQ(dialog->frameGeometry(), QRect(topLeft, QSize(528, 315)));
        EXPECT_EQ(dialog->geometry(), QRect(topLeft + QPoint(2, 2), QSize(524, 311)));
    }

    tk::Form owner;
};

// The first dialog sets up the custom colours and opens on black; what it leaves (the colour
// chosen, a custom colour added) is what the next dialog opens with.
TEST_F(ColorDialogTest, AcceptedDialogGivesTheColourAndTheNextOpensOnIt) {
    // The owner runs off the screen's right and bottom edges, so a dialog centred over it does
    // too: not where Qt's own placement, which keeps a dialog on the screen, would put it.
    ASSERT_NO_FATAL_FAILURE(placeOwner(300, 250));
    ASSERT_EQ(owner.frameGeometry(), QRect(300, 250, 605, 404));
    const QColor chosen(0x40, 0x80, 0xFF);
    ColorDialogUser first([&](editor::ColourChooser* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("ColorDialog"));
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->currentColour(), QColor(0, 0, 0));
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(dialog->customColour(i), gray254()) << i;
        }
        // x = 605 / 2 + 300 - 528 / 2 = 338.5 and y = 404 / 2 + 250 - 315 / 2 = 294.5, both
        // rounded down to the even neighbour.
        expectFrameAt(dialog, QPoint(338, 294));

        dialog->setCurrentColour(chosen);
        addToCustomColours(dialog);
        press(dialog, QDialogButtonBox::Ok);
    });

    const editor::ColorPickResult picked = cmmnDia::ChooseColorCentered(&owner, -1);

    EXPECT_EQ(first.shown, 1);
    EXPECT_EQ(picked.color, 0x00FF8040u);
    EXPECT_EQ(picked.cancelled, 0);
    EXPECT_EQ(cmmnDia::state().rgbResult, 0x00FF8040u);
    EXPECT_EQ(cmmnDia::state().customColors[0], 0x00FF8040u);
    for (std::size_t i = 1; i < cmmnDia::state().customColors.size(); ++i) {
        EXPECT_EQ(cmmnDia::state().customColors[i], 0xFEFEFEFEu) << i;
    }

    // Each call centres anew, wherever the owner has gone.
    ASSERT_NO_FATAL_FAILURE(placeOwner(301, 251));
    ColorDialogUser second([&](editor::ColourChooser* dialog) {
        EXPECT_EQ(dialog->currentColour(), chosen);
        EXPECT_EQ(dialog->customColour(0), chosen);
        EXPECT_EQ(dialog->customColour(1), gray254());
        // 339.5 and 295.5, both rounded up to the even neighbour.
        expectFrameAt(dialog, QPoint(340, 296));
        dialog->setCurrentColour(Qt::red);
        press(dialog, QDialogButtonBox::Cancel);
    });

    const editor::ColorPickResult cancelled = cmmnDia::ChooseColorCentered(&owner, -1);

    EXPECT_EQ(second.shown, 1);
    EXPECT_EQ(cancelled.color, 0u);
    EXPECT_EQ(cancelled.cancelled, -1);
    EXPECT_EQ(cmmnDia::state().rgbResult, 0x00FF8040u);
    EXPECT_EQ(cmmnDia::state().customColors[0], 0x00FF8040u);
    EXPECT_EQ(cmmnDia::state().customColors[15], 0xFEFEFEFEu);
}

// Nothing the dialogs do reaches the user's settings, added custom colours included, while the
// colours still go from one dialog to the next. Qt would write them where QSettings keeps the
// "QtProject" settings; here that is an empty directory of the test's own.
TEST_F(ColorDialogTest, CustomColoursLastTheRunAndAreWrittenNowhere) {
    const QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, settings.path());
        }
    }
    const auto entriesInSettingsFolder = [&] {
        return QDir(settings.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };

    ColorDialogUser first([&](editor::ColourChooser* dialog) {
        dialog->setCurrentColour(QColor(1, 2, 3));
        addToCustomColours(dialog);
        dialog->setCurrentColour(QColor(4, 5, 6));
        addToCustomColours(dialog);
        press(dialog, QDialogButtonBox::Ok);
    });
    cmmnDia::ChooseColorCentered(&owner, -1);
    ASSERT_EQ(first.shown, 1);
    EXPECT_EQ(entriesInSettingsFolder(), QStringList());

    // The well in the second row of the third column is custom colour 5, numbered down each
    // column.
    ColorDialogUser second([&](editor::ColourChooser* dialog) {
        EXPECT_EQ(dialog->customColour(0), QColor(1, 2, 3));
        EXPECT_EQ(dialog->customColour(1), QColor(4, 5, 6));
        EXPECT_EQ(dialog->customColour(2), gray254());
        auto* well = dialog->findChild<editor::ColourWell*>(QStringLiteral("CustomColour5"));
        ASSERT_NE(well, nullptr);
        QTest::mouseClick(well, Qt::LeftButton);
        dialog->setCurrentColour(QColor(9, 8, 7));
        addToCustomColours(dialog);
        press(dialog, QDialogButtonBox::Cancel);
    });
    cmmnDia::ChooseColorCentered(&owner, -1);
    ASSERT_EQ(second.shown, 1);
    EXPECT_EQ(entriesInSettingsFolder(), QStringList());
    EXPECT_EQ(cmmnDia::state().customColors[0], 0x00030201u);
    EXPECT_EQ(cmmnDia::state().customColors[1], 0x00060504u);
    EXPECT_EQ(cmmnDia::state().customColors[2], 0xFEFEFEFEu);
    EXPECT_EQ(cmmnDia::state().customColors[5], 0x00070809u);
    EXPECT_TRUE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).allKeys().isEmpty());
}

struct ScreenCentring {
    const char* name;
    std::int16_t centreFlag;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const ScreenCentring& row, std::ostream* out) {
    *out << row.name;
}

class ColorDialogOnScreenTest : public ColorDialogTest,
                                public ::testing::WithParamInterface<ScreenCentring> {};

// A cancelled dialog gives {0, -1} and leaves the colour of the dialog before; custom colours
// the user did not touch keep their stored values exactly, top byte included, while one the
// user added is kept even though the dialog was cancelled.
TEST_P(ColorDialogOnScreenTest, CancelledDialogCentredOnTheScreenKeepsTheState) {
    ASSERT_NO_FATAL_FAILURE(placeOwner(300, 250));
    cmmnDia::state().rgbResult = 0x00336699u;
    cmmnDia::state().customColorsSet = true;
    cmmnDia::state().customColors.fill(0xAB102030u);
    cmmnDia::state().customColors[0] = 0x00000000u;

    ColorDialogUser user([&](editor::ColourChooser* dialog) {
        EXPECT_EQ(dialog->currentColour(), QColor(0x99, 0x66, 0x33));
        EXPECT_EQ(dialog->customColour(5), QColor(0x30, 0x20, 0x10));
        // The offscreen screen is 800 by 800: x = 400 - 528 / 2 = 136 and y = 400 - 315 / 2 =
        // 242.5, rounded down to the even neighbour.
        expectFrameAt(dialog, QPoint(136, 242));

        dialog->setCurrentColour(QColor(1, 2, 3));
        addToCustomColours(dialog);
        press(dialog, QDialogButtonBox::Cancel);
    });

    const editor::ColorPickResult result =
        cmmnDia::ChooseColorCentered(&owner, GetParam().centreFlag);

    EXPECT_EQ(user.shown, 1);
    EXPECT_EQ(result.color, 0u);
    EXPECT_EQ(result.cancelled, -1);
    EXPECT_EQ(cmmnDia::state().rgbResult, 0x00336699u);
    EXPECT_EQ(cmmnDia::state().customColors[0], 0x00030201u);
    for (std::size_t i = 1; i < cmmnDia::state().customColors.size(); ++i) {
        EXPECT_EQ(cmmnDia::state().customColors[i], 0xAB102030u) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, ColorDialogOnScreenTest,
                         ::testing::Values(ScreenCentring{"One", 1}, ScreenCentring{"Zero", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
