// The edits a text box tells as they happen: applied one after another to a copy of the text,
// with the new units read from the box, they give the box's text after every key, paste, break
// typed or removed, cut, undo and redo, in texts of short and long lines and every kind of break.
#include "TextBoxFixture.h"

#include "toolkit/TextEdits.h"
#include "toolkit/TextLines.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <iterator>
#include <random>
#include <utility>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

class TextEditsTest : public TextBoxTest {
protected:
    void SetUp() override {
        tk::followEdits(box, &window, [this](qsizetype at, qsizetype added, qsizetype length) {
            const qsizetype removed = followed.size() + added - length;
            ASSERT_GE(removed, 0);
            ASSERT_LE(at + removed, followed.size());
            followed.replace(at, removed, tk::textBetween(box, at, at + added));
            ++edits;
        });
    }

    QString followed;
    int edits = 0;
};

TEST_F(TextEditsTest, RebuildTheTextAfterEveryEdit) {
    const QString lines =
        QStringLiteral("ab\r\ncd\re\nf|cFF00ff00g\r\n\r\n\U0001F600h") + QString(70000, u'x');
    box->setText(lines);
    ASSERT_EQ(followed, lines);
    std::mt19937 random(24);
    const QString pastes[] = {QStringLiteral("p"), QStringLiteral("q\r\nr"), QStringLiteral("\n\r"),
                              QStringLiteral("s\u2029t"),
                              QString(66000, u'y') + QStringLiteral("\r\nz")};
    for (int step = 0; step < 120; ++step) {
        const int length = static_cast<int>(box->text().size());
        const int start = std::uniform_int_distribution<int>(0, length)(random);
        const int span = std::uniform_int_distribution<int>(0, 3)(random) == 0
                             ? std::uniform_int_distribution<int>(0, length - start)(random)
                             : 0;
        select(start, span);
        switch (std::uniform_int_distribution<int>(0, 6)(random)) {
            case 0:
                type(QStringLiteral("k"));
                break;
            case 1:
                press(Qt::Key_Return);
                break;
            case 2:
                press(Qt::Key_Backspace);
                break;
            case 3:
                press(Qt::Key_Delete);
                break;
            case 4:
                paste(pastes[std::uniform_int_distribution<std::size_t>(0, 4)(random)]);
                break;
            case 5:
                undo();
                break;
            default:
                redo();
                break;
        }
        ASSERT_EQ(spelled(followed), spelled(box->text())) << "step " << step;
    }
    EXPECT_GT(edits, 60);
}

TEST_F(TextEditsTest, ReadAnyStretchOfTheText) {
    const QString text = QStringLiteral("ab\r\ncd") + QString(70000, u'x') + QStringLiteral("\re");
    box->setText(text);
    // An edit makes the box read its text from the document's blocks.
    caretAt(1);
    type(QStringLiteral("k"));
    // The stretches are read before text(), which keeps the whole text once it has made it.
    const std::pair<int, int> stretches[] = {
        {0, 1}, {2, 4}, {3, 5}, {65530, 65545}, {70005, 70009}};
    QStringList read;
    for (const auto& [from, to] : stretches) {
        read << tk::textBetween(box, from, to);
    }
    const QString now = box->text();
    for (std::size_t i = 0; i < std::size(stretches); ++i) {
        const auto [from, to] = stretches[i];
        EXPECT_EQ(spelled(read[static_cast<qsizetype>(i)]), spelled(now.sliced(from, to - from)))
            << from;
    }
}

}  // namespace
