/*
 * Covers the toolkit's thin services over the desktop: the clipboard, the message box and the
 * screen size in twips. The clipboard is checked through Qt's own object, so the toolkit's
 * functions do not vouch for themselves. The message box blocks its caller, so an event filter has
 * to inspect and dismiss it from inside.
 */
#include "toolkit/Clipboard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

TEST(ClipboardTest, ClearThenPutKeepsTheTextExactly) {
    // The text mixes a lone CR, a lone LF, a CRLF pair and a no-break space, any of which would
    // show a conversion on the way.
    const QString text = QStringLiteral("|cFF000000a|r\r|cFF000000\n|r\r\n\u00a0");
    // Old text gives the clear something to remove.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    tk::clearClipboard();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    tk::putClipboardText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    tk::clearClipboard();
    tk::putClipboardText(QString());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

// Sees the message box when it is shown, records it, and presses its one button.
class MessageBoxCloser : public QObject {
public:
    QString title;
    QString text;
    int buttons = 0;
    bool modal = false;

protected:
    // Filters events for the whole application and acts when a message box is shown.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            title = box->windowTitle();
            text = box->text();
            buttons = static_cast<int>(box->buttons().size());
            modal = box->isModal();
            // The click is queued because the box is still being shown here; it is delivered once
            // the box's event loop runs, and lets showMessage return.
            QMetaObject::invokeMethod(box->buttons().first(), "click", Qt::QueuedConnection);
        }
        // Returning false lets the event go on, so the box is shown as usual.
        return false;
    }
};

TEST(MessageBoxTest, ModalWithTheTextOkOnlyAndTheApplicationTitle) {
    MessageBoxCloser closer;
    // Installed on the application, the filter sees a box that the test has no pointer to.
    qApp->installEventFilter(&closer);
    QWidget owner;
    tk::showMessage(&owner, QStringLiteral("invalid color!"));
    qApp->removeEventFilter(&closer);

    EXPECT_EQ(closer.text, QStringLiteral("invalid color!"));
    EXPECT_EQ(closer.title, tk::applicationTitle());
    EXPECT_FALSE(closer.title.isEmpty());
    EXPECT_EQ(closer.buttons, 1);
    EXPECT_TRUE(closer.modal);
}

// The offscreen platform's one screen is 800 by 800 pixels.
TEST(ScreenTest, FifteenTwipsToThePixelOfThePrimaryScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
    const tk::ScreenMetrics metrics = tk::screenMetrics();
    // 800 pixels at 15 twips each make 12000.
    EXPECT_EQ(metrics.widthTwips, 12000);
    EXPECT_EQ(metrics.heightTwips, 12000);
    EXPECT_EQ(metrics.twipsPerPixelX, 15.0f);
    EXPECT_EQ(metrics.twipsPerPixelY, 15.0f);
}

TEST(ScreenTest, NoScreenIsNoSize) {
    // A null screen gives zero sizes but keeps the ratio at 15, so dividing by it still works.
    const tk::ScreenMetrics metrics = tk::screenMetricsOf(nullptr);
    EXPECT_EQ(metrics.widthTwips, 0);
    EXPECT_EQ(metrics.heightTwips, 0);
    EXPECT_EQ(metrics.twipsPerPixelX, 15.0f);
    EXPECT_EQ(metrics.twipsPerPixelY, 15.0f);
}

}  // namespace
