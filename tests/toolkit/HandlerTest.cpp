// Every event the toolkit raises runs each handler on its own: a handler that fails ends alone,
// and the handlers connected after it on the same event still run, this time and the next.
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Form.h"
#include "toolkit/Handler.h"
#include "toolkit/Label.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

// A component that tells its container of a change the way every component does.
class NoticingComponent : public tk::Component {
public:
    using tk::Component::Component;
    // Gives the test a public way to raise the signal through propertyChanged instead of emitting
    // it directly.
    void change() { propertyChanged(QStringLiteral("Value")); }
};

// Two handlers on one event: the first always fails, the second counts its calls.
struct Receivers {
    // Throws on each call and never counts, so a missing second call can be blamed on this
    // failure.
    std::function<void()> failing = [] { throw std::runtime_error("first handler"); };
    int secondCalls = 0;
    // The lambda holds the address of this object. A copied Receivers would still count into the
    // original, so the struct is passed by reference throughout.
    std::function<void()> counting = [this] { ++secondCalls; };
};

// Describes one event in two stages: wire sets the control up once, and the function it returns
// can then be called repeatedly. This lets one test body serve mouse, keyboard and programmatic
// events alike.
struct EventSource {
    const char* name;
    // Makes the control on the shown form, connects both receivers in order and returns what
    // raises the event once.
    std::function<std::function<void()>(tk::Form& form, Receivers& receivers)> wire;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const EventSource& source, std::ostream* out) {
    *out << source.name;
}

// Qt runs directly connected slots in the order they were connected, so the failing handler must
// come first; the other way round the count would rise even if the failure stopped the rest. The
// form is passed as the receiver's context.
template <typename Control, typename Signal>
void connectBoth(Control* control, Signal signal, tk::Form& form, Receivers& receivers) {
    tk::connectHandler(control, signal, &form, receivers.failing);
    tk::connectHandler(control, signal, &form, receivers.counting);
}

// Passes the given arguments first and the form last, so a control used here needs a constructor
// with its parent in that place. The form owns the result and deletes it, and callers keep a plain
// pointer.
template <typename Control, typename... Args>
Control* placed(tk::Form& form, QRect geometry, Args... args) {
    auto* control = new Control(args..., &form);
    control->setGeometry(geometry);
    // The form is already visible, and Qt keeps a child added to a visible parent hidden until it
    // is shown.
    control->show();
    return control;
}

// Supplies an active form before any control is wired, because the keyboard cases need a window
// that can hold the focus. Each case gets a fresh form and a counter starting at zero.
class HandlerTest : public ::testing::TestWithParam<EventSource> {
protected:
    void SetUp() override {
        form.resize(300, 200);
        form.show();
        form.activateWindow();
        // A fatal failure in SetUp keeps the test body from running on a form that never became
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    tk::Form form;
    Receivers receivers;
};

TEST_P(HandlerTest, AFailingHandlerLeavesTheNextOneRunning) {
    const std::function<void()> raise = GetParam().wire(form, receivers);
    raise();
    EXPECT_EQ(receivers.secondCalls, 1);
    // The second raise shows that the failure neither disconnected the handlers nor left the
    // control unable to raise again.
    raise();
    EXPECT_EQ(receivers.secondCalls, 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEvent, HandlerTest,
    ::testing::Values(
        EventSource{"ButtonClick",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* button =
                            placed<tk::Button>(form, QRect(10, 10, 57, 25), QStringLiteral("Copy"));
                        connectBoth(button, &tk::Button::Click, form, receivers);
                        return [button] { QTest::mouseClick(button, Qt::LeftButton); };
                    }},
        EventSource{"LabelClick",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* label = placed<tk::Label>(form, QRect(10, 10, 105, 25), QString());
                        connectBoth(label, &tk::Label::Click, form, receivers);
                        return [label] { QTest::mouseClick(label, Qt::LeftButton); };
                    }},
        EventSource{"PictureBoxClick",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* box = placed<tk::PictureBox>(form, QRect(10, 10, 33, 49));
                        connectBoth(box, &tk::PictureBox::Click, form, receivers);
                        return [box] { QTest::mouseClick(box, Qt::LeftButton); };
                    }},
        EventSource{"PictureBoxSpace",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* box = placed<tk::PictureBox>(form, QRect(10, 10, 33, 49));
                        // The box takes the focus before the handlers are connected, so that
                        // setting it up is kept apart from the event under test.
                        box->setFocus();
                        connectBoth(box, &tk::PictureBox::Click, form, receivers);
                        return [box] { QTest::keyClick(box, Qt::Key_Space); };
                    }},
        EventSource{"ScrollBarChange",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* bar = placed<tk::ScrollBar>(form, QRect(10, 10, 193, 17));
                        // The two raises each need a new position to move to, since setting the
                        // current value raises no Change. The range is set before connecting, so
                        // nothing it causes is counted.
                        bar->setMaximum16(255);
                        connectBoth(bar, &tk::ScrollBar::Change, form, receivers);
                        return [bar] { bar->setPosition(bar->position() + 1); };
                    }},
        EventSource{"ScrollBarScroll",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* bar = placed<tk::ScrollBar>(form, QRect(10, 10, 193, 17));
                        bar->setMaximum16(255);
                        // Qt treats a slider that is held down as being dragged, which is what
                        // makes the later setSliderPosition count as a scroll.
                        bar->setSliderDown(true);
                        connectBoth(bar, &tk::ScrollBar::Scroll, form, receivers);
                        return [bar] { bar->setSliderPosition(bar->sliderPosition() + 1); };
                    }},
        EventSource{"TextBoxKeyUp",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        auto* box = placed<tk::TextBox>(form, QRect(10, 10, 100, 21),
                                                        tk::TextBoxKind::SingleLine);
                        box->setFocus();
                        connectBoth(box, &tk::TextBox::KeyUp, form, receivers);
                        // A key click is a press and a release, so each raise brings one key-up.
                        return [box] { QTest::keyClick(box, Qt::Key_A); };
                    }},
        EventSource{"ComponentPropertyChanged",
                    [](tk::Form& form, Receivers& receivers) -> std::function<void()> {
                        // No geometry or show is needed, as the signal is raised by a call and not
                        // by user input.
                        auto* component = new NoticingComponent(&form);
                        connectBoth(component, &tk::Component::PropertyChanged, form, receivers);
                        return [component] { component->change(); };
                    }}),
    [](const ::testing::TestParamInfo<EventSource>& info) { return info.param.name; });

// A handler connected straight to the signal, without connectHandler, still never unwinds
// through the toolkit into the code that raised the event.
TEST(HandlerTest, AStraightConnectionNeverUnwindsIntoTheRaiser) {
    NoticingComponent component;
    QObject::connect(&component, &tk::Component::PropertyChanged,
                     [] { throw std::runtime_error("handler"); });
    // The connection is direct on one thread, so an exception let through by the component would
    // surface in this very call.
    EXPECT_NO_THROW(component.change());
}

}  // namespace
