// Random runs of the user's edits on random texts, checked against a model that holds the text
// as its units (a character, a surrogate pair, or one break): the text, the caret and the
// selection must follow the model after every key, and undoing everything must give back the text
// that was set, redoing everything the text that was reached. A second run mixes in the mouse and
// the wheel, so that the keys also act on lines scrolled out of view.
#include "TextBoxFixture.h"

#include "toolkit/TextLines.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextDocument>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using test_support::spelled;
using test_support::TextBoxTest;

constexpr int kLong = static_cast<int>(tk::TextLines::kMaxBlockLength);

// One thing the caret steps over: a character, a surrogate pair, or a break (CR LF is one).
using Unit = QString;

std::vector<Unit> unitsOf(const QString& text) {
    std::vector<Unit> units;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool crLf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = crLf || pair ? 2 : 1;
        units.push_back(text.mid(i, length));
        i += length - 1;
    }
    return units;
}

class Model {
public:
    void set(const QString& text) {
        units_ = unitsOf(text);
        start_ = end_ = 0;
    }

    QString text() const {
        QString text;
        for (const Unit& unit : units_) {
            text += unit;
        }
        return text;
    }

    int selStart() const { return position(start_); }
    int selLength() const { return position(end_) - position(start_); }
    std::size_t size() const { return units_.size(); }

    void select(std::size_t from, std::size_t to) {
        start_ = from;
        end_ = to;
    }

    // Takes over a selection that the box made itself (a click, a line key); false when it does
    // not fall between units.
    bool follow(int selStart, int selLength) {
        const std::optional<std::size_t> from = unitAt(selStart);
        const std::optional<std::size_t> to = unitAt(selStart + selLength);
        if (!from || !to) {
            return false;
        }
        select(*from, *to);
        return true;
    }

    void insert(const QString& text) {
        erase();
        const std::vector<Unit> added = unitsOf(text);
        units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(start_), added.begin(),
                      added.end());
        start_ = end_ = start_ + added.size();
    }

    void backspace() {
        if (start_ == end_ && start_ > 0) {
            --start_;
        }
        erase();
    }

    void deleteForward() {
        if (start_ == end_ && end_ < units_.size()) {
            ++end_;
        }
        erase();
    }

    void left() { start_ = end_ = start_ > 0 ? start_ - 1 : 0; }
    void right() { start_ = end_ = std::min(end_ + 1, units_.size()); }
    void extendRight() { end_ = std::min(end_ + 1, units_.size()); }
    void extendLeft() { start_ = start_ > 0 ? start_ - 1 : 0; }

private:
    std::optional<std::size_t> unitAt(int wanted) const {
        int at = 0;
        for (std::size_t unit = 0; unit <= units_.size(); ++unit) {
            if (at == wanted) {
                return unit;
            }
            if (unit < units_.size()) {
                at += static_cast<int>(units_[unit].size());
            }
        }
        return std::nullopt;
    }

    int position(std::size_t unit) const {
        int position = 0;
        for (std::size_t i = 0; i < unit; ++i) {
            position += static_cast<int>(units_[i].size());
        }
        return position;
    }

    void erase() {
        units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(start_),
                     units_.begin() + static_cast<std::ptrdiff_t>(end_));
        end_ = start_;
    }

    std::vector<Unit> units_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

class TextBoxRandomEdits : public TextBoxTest {
protected:
    QString randomText(int maxUnits) {
        static const QString pieces[] = {
            QStringLiteral("a"),      QStringLiteral("b"),          QStringLiteral(" "),
            QStringLiteral("\u00a0"), QStringLiteral("\u2028"),     QString(QChar(0)),
            QString(QChar(0xD800)),   QStringLiteral("\U0001F600"), QStringLiteral("\r\n"),
            QStringLiteral("\r"),     QStringLiteral("\n"),         QStringLiteral("\u2029"),
            QString(QChar(0xFDD0)),   QString(QChar(0xFDD1)),
        };
        std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
        std::uniform_int_distribution<int> count(0, maxUnits);
        QString text;
        for (int n = count(random); n > 0; --n) {
            text += pieces[pick(random)];
        }
        return text;
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // Many short lines, so that the view scrolls, with breaks of every kind between them.
    QString manyLines(int lines) {
        static const QString breaks[] = {QStringLiteral("\r\n"), QStringLiteral("\r"),
                                         QStringLiteral("\n"), QStringLiteral("\u2029")};
        QString text;
        for (int i = 0; i < lines; ++i) {
            text += randomText(4) + breaks[below(std::size(breaks))];
        }
        return text;
    }

    QPoint somewhereIn(const QWidget* widget) {
        return {below(widget->width()), below(widget->height())};
    }

    // Every fourth text holds a long line, so the keys also meet joins.
    QString withLongLineEveryFourth(int round, QString text) {
        if (round % 4 == 3) {
            const QString line(kLong + below(kLong), u'm');
            text.insert(below(static_cast<int>(text.size()) + 1), line);
        }
        return text;
    }

    // Undoing everything gives back the text that was set, redoing everything the text reached.
    void retraceByUndoAndRedo(const QString& initial, int round) {
        const QString reached = box->text();
        QTextDocument* document = view()->document();
        for (int guard = 0; document->isUndoAvailable() && guard < 200; ++guard) {
            undo();
        }
        ASSERT_EQ(spelled(box->text()), spelled(initial)) << "round " << round << " undo";
        for (int guard = 0; document->isRedoAvailable() && guard < 200; ++guard) {
            redo();
        }
        ASSERT_EQ(spelled(box->text()), spelled(reached)) << "round " << round << " redo";
    }

    // TEXTBOX_RANDOM_SEED picks another run for exploring; the default run is always the same.
    static unsigned chosenSeed() {
        const QByteArray chosen = qgetenv("TEXTBOX_RANDOM_SEED");
        return chosen.isEmpty() ? 7U : chosen.toUInt();
    }

    const unsigned seed = chosenSeed();
    std::mt19937 random{seed};
};

TEST_F(TextBoxRandomEdits, KeysFollowTheModelAndUndoRedoRetraceIt) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    for (int round = 0; round < 60; ++round) {
        const QString initial = withLongLineEveryFourth(round, randomText(12));
        box->setText(initial);
        Model model;
        model.set(initial);

        for (int step = 0; step < 25; ++step) {
            std::size_t from = below(static_cast<int>(model.size()) + 1);
            std::size_t to = below(3) == 0 ? below(static_cast<int>(model.size()) + 1) : from;
            if (to < from) {
                std::swap(from, to);
            }
            model.select(from, to);
            select(model.selStart(), model.selLength());
            ASSERT_EQ(box->selStart(), model.selStart()) << "round " << round;
            ASSERT_EQ(box->selLength(), model.selLength()) << "round " << round;

            const int action = below(8);
            const bool collapsed = from == to;
            std::string did;
            if (action == 0) {
                did = "type";
                press(Qt::Key_X);
                model.insert(QStringLiteral("x"));
            } else if (action == 1) {
                did = "enter";
                press(Qt::Key_Return);
                model.insert(QStringLiteral("\r\n"));
            } else if (action == 2) {
                did = "backspace";
                press(Qt::Key_Backspace);
                model.backspace();
            } else if (action == 3) {
                did = "delete";
                press(Qt::Key_Delete);
                model.deleteForward();
            } else if (action == 4) {
                const QString pasted = randomText(5);
                did = "paste " + spelled(pasted);
                paste(pasted);
                model.insert(pasted);
            } else if (action == 5 && collapsed) {
                did = "left";
                press(Qt::Key_Left);
                model.left();
            } else if (action == 6 && collapsed) {
                did = "right";
                press(Qt::Key_Right);
                model.right();
            } else {
                did = "shift+right";
                press(Qt::Key_Right, Qt::ShiftModifier);
                model.extendRight();
            }
            ASSERT_EQ(spelled(box->text()), spelled(model.text()))
                << "round " << round << " step " << step << ": " << did << " at " << from << ".."
                << to;
            ASSERT_EQ(box->selStart(), model.selStart()) << "round " << round << ": " << did;
            ASSERT_EQ(box->selLength(), model.selLength()) << "round " << round << ": " << did;
        }

        ASSERT_NO_FATAL_FAILURE(retraceByUndoAndRedo(initial, round));
    }
}

// The keys after the view has moved away from the caret, by the wheel, the scroll bar or a click:
// the text follows the model; where the box puts the caret by itself (a click, a line up or
// down, a page), the model takes it over.
TEST_F(TextBoxRandomEdits, KeysInAScrolledViewFollowTheModel) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QPlainTextEdit* edit = view();
    for (int round = 0; round < 16; ++round) {
        const QString initial = withLongLineEveryFourth(round, manyLines(60 + below(120)));
        box->setText(initial);
        Model model;
        model.set(initial);

        for (int step = 0; step < 40; ++step) {
            const int action = below(17);
            std::string did;
            if (action == 0) {
                const int notches = below(41) - 20;
                did = "wheel " + std::to_string(notches);
                wheel(notches);
            } else if (action == 1) {
                QScrollBar* bar = edit->verticalScrollBar();
                did = "scroll bar";
                bar->setValue(bar->minimum() + below(bar->maximum() - bar->minimum() + 1));
            } else if (action == 2 || action == 3) {
                const QPoint at = somewhereIn(edit->viewport());
                const auto modifiers = action == 3 ? Qt::ShiftModifier : Qt::NoModifier;
                did = action == 3 ? "shift+click" : "click";
                QTest::mouseClick(edit->viewport(), Qt::LeftButton, modifiers, at);
            } else if (action == 4) {
                static const Qt::Key lineKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                                   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
                const Qt::Key key = lineKeys[below(std::size(lineKeys))];
                did = "line key " + std::to_string(key);
                press(key, below(2) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            } else if (action == 5) {
                did = "type";
                press(Qt::Key_X);
                model.insert(QStringLiteral("x"));
            } else if (action == 6) {
                did = "enter";
                press(Qt::Key_Return);
                model.insert(QStringLiteral("\r\n"));
            } else if (action == 7 || action == 8) {
                did = "backspace";
                press(Qt::Key_Backspace);
                model.backspace();
            } else if (action == 9 || action == 10) {
                did = "delete";
                press(Qt::Key_Delete);
                model.deleteForward();
            } else if (action == 11) {
                const QString pasted = randomText(5);
                did = "paste " + spelled(pasted);
                paste(pasted);
                model.insert(pasted);
            } else if (action == 12) {
                did = "undo and redo";
                undo();
                redo();
            } else if (action == 13) {
                did = "paint";
                edit->viewport()->repaint();
            } else if (action == 14 || action == 15) {
                // From a caret the step is one unit, across any join; a selection that the box
                // made has a side the model does not know, so the model takes it over.
                const bool fromCaret = box->selLength() == 0;
                did = action == 14 ? "shift+left" : "shift+right";
                press(action == 14 ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
                if (fromCaret && action == 14) {
                    model.extendLeft();
                } else if (fromCaret) {
                    model.extendRight();
                } else {
                    ASSERT_TRUE(model.follow(box->selStart(), box->selLength()))
                        << "round " << round << " step " << step << ": " << did;
                }
            } else {
                // A typed paragraph separator is laid in by the box, which keeps its kind; a
                // line separator and a pair are typed by Qt.
                static const QString typedTexts[] = {QStringLiteral("\u2029"),
                                                     QStringLiteral("\u2028"),
                                                     QStringLiteral("\U0001F600")};
                const QString typed = typedTexts[below(std::size(typedTexts))];
                did = "typed " + spelled(typed);
                typeText(typed);
                model.insert(typed);
            }
            if (action <= 4 || action == 12) {
                ASSERT_TRUE(model.follow(box->selStart(), box->selLength()))
                    << "round " << round << " step " << step << ": " << did;
            }
            ASSERT_EQ(spelled(box->text()), spelled(model.text()))
                << "round " << round << " step " << step << ": " << did;
            ASSERT_EQ(box->selStart(), model.selStart()) << "round " << round << ": " << did;
            ASSERT_EQ(box->selLength(), model.selLength()) << "round " << round << ": " << did;
        }

        ASSERT_NO_FATAL_FAILURE(retraceByUndoAndRedo(initial, round));
    }
}

}  // namespace
