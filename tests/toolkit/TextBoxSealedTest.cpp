// Nothing reachable on a text box can change what it holds behind the back of its exact text:
// it is no QPlainTextEdit, and the editing slots of one cannot be invoked on it by name.
#include "TextBoxFixture.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QMetaObject>

#include <ostream>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

TEST_F(TextBoxTest, IsNoPlainTextEdit) {
    QObject* object = box;
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(object), nullptr);
    EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(object), nullptr);
}

struct EditorSlot {
    const char* name;
    const char* signature;
    bool takesText;
};

void PrintTo(const EditorSlot& slot, std::ostream* out) {
    *out << slot.name;
}

class TextBoxSlot : public TextBoxTest, public ::testing::WithParamInterface<EditorSlot> {};

TEST_P(TextBoxSlot, CannotBeInvokedByName) {
    const EditorSlot& slot = GetParam();
    box->setText(QStringLiteral("x\ry"));
    EXPECT_EQ(box->metaObject()->indexOfMethod(slot.signature), -1);
    const bool invoked =
        slot.takesText
            ? QMetaObject::invokeMethod(box, slot.name, Q_ARG(QString, QStringLiteral("a\rb")))
            : QMetaObject::invokeMethod(box, slot.name);
    EXPECT_FALSE(invoked);
    EXPECT_EQ(spelled(box->text()), "x\\ry");
}

const EditorSlot kEditorSlots[] = {
    {"setPlainText", "setPlainText(QString)", true},
    {"appendPlainText", "appendPlainText(QString)", true},
    {"insertPlainText", "insertPlainText(QString)", true},
    {"appendHtml", "appendHtml(QString)", true},
    {"clear", "clear()", false},
    {"paste", "paste()", false},
    {"cut", "cut()", false},
};

INSTANTIATE_TEST_SUITE_P(Slots, TextBoxSlot, ::testing::ValuesIn(kEditorSlots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
