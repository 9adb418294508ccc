// "Copy as JASS string" and "Copy as Lua string", clicked in the output box's menu, put the whole
// output on the clipboard as a string expression of a map's script and leave the box as it is.
#include "MainWindowHarness.h"
#include "support/ContextMenu.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

using test_support::WindowUnderTest;

const QString kJass = QStringLiteral("Copy as JASS string");
const QString kLua = QStringLiteral("Copy as Lua string");

// Clicks the entry of the output box's menu with the mouse.
void clickMenuEntry(WindowUnderTest& w, const QString& entry) {
    QMenu* menu = test_support::openContextMenu(w.Text2);
    ASSERT_NE(menu, nullptr);
    QAction* action = test_support::actionCalled(menu, entry);
    ASSERT_NE(action, nullptr) << entry.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    EXPECT_FALSE(menu->isVisible());
}

struct LiteralCase {
    const char* name;
    // The output box's text.
    const char16_t* output;
    const char16_t* jass;
    const char16_t* lua;
};

void PrintTo(const LiteralCase& param, std::ostream* os) {
    *os << param.name;
}

const LiteralCase kCases[] = {
    {"QuoteBackslashAndCrLf", u"|cFF00FF00a\"b\r\nc\\|r", u"\"|cFF00FF00a\\\"b\\r\\nc\\\\|r\"",
     u"\"|cFF00FF00a\\\"b\\r\\nc\\\\|r\""},
    {"LoneCrAndAnotherControl",
     u"a\r\u0001"
     u"7",
     u"\"a\\r\u0001"
     u"7\"",
     u"\"a\\r\\0017\""},
    {"Emoji", u"|cFFFF0000\U0001F600|r", u"\"|cFFFF0000\U0001F600|r\"",
     u"\"|cFFFF0000\U0001F600|r\""},
    {"Empty", u"", u"\"\"", u"\"\""},
};

class CopyAsLiteral : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(CopyAsLiteral, PutsTheExpressionOnTheClipboard) {
    const LiteralCase& row = GetParam();
    WindowUnderTest w;
    const QString output = QString::fromUtf16(row.output);
    w.Text2->setText(output);
    for (const auto& [entry, expected] : {std::pair{kJass, row.jass}, std::pair{kLua, row.lua}}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        clickMenuEntry(w, entry);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf16(expected))
            << entry.toStdString();
        EXPECT_EQ(w.Text2->text(), output);
    }
    EXPECT_EQ(w.window->undoSlot(), QString());
}

INSTANTIATE_TEST_SUITE_P(Outputs, CopyAsLiteral, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Built with Build It from typed text, 1,100 characters long: the JASS expression is two
// literals, the first of 1023 bytes between its quotes.
TEST(CopyAsLiteralBuilt, LongOutputIsCutIntoJoinedLiterals) {
    WindowUnderTest w;
    w.Text1->setText(QString(1100 - 13, u'x'));
    w.click(w.Command1);
    const QString output = w.Text2->text();
    ASSERT_EQ(output, QStringLiteral("|c00000000") + QString(1087, u'x') + QStringLiteral("|r"));
    clickMenuEntry(w, kJass);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\"|c00000000") + QString(1013, u'x') + QStringLiteral("\" + \"") +
                  QString(74, u'x') + QStringLiteral("|r\""));
}

// JASS cannot hold a NUL: the window says so and the clipboard keeps what it had; Lua writes it
// as a decimal escape.
TEST(CopyAsLiteralNul, JassRefusesWithAMessageAndLuaEscapes) {
    WindowUnderTest w;
    w.Text2->setText(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"));
    ASSERT_EQ(w.Text2->text().size(), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    QString message;
    QTimer::singleShot(0, [&message] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        message = box->text();
        box->accept();
    });
    clickMenuEntry(w, kJass);
    EXPECT_NE(message.indexOf(QStringLiteral("NUL")), -1) << message.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("stale"));

    clickMenuEntry(w, kLua);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\"a\\000b\""));
}

}  // namespace
