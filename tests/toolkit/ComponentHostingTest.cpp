/*
 * Checks how a component's state is kept and restored. A property bag holds values that differ
 * from their defaults, and hosting creates a component, initialises it and then has it read from
 * such a bag. A recording component writes these calls to a log owned by the test, which makes
 * their order visible.
 */
#include "toolkit/Component.h"
#include "toolkit/PropertyBag.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <memory>

namespace {

TEST(PropertyBagTest, ReadGivesStoredValueElseTheDefault) {
    tk::PropertyBag bag;
    EXPECT_EQ(bag.read("RGB_red", 1).toInt(), 1);
    bag.write("RGB_red", 5, 1);
    EXPECT_EQ(bag.read("RGB_red", 1).toInt(), 5);
    EXPECT_EQ(bag.read("RGB_blue", 7).toInt(), 7);
}

TEST(PropertyBagTest, WritingTheDefaultStoresNothing) {
    tk::PropertyBag bag;
    bag.write("RGB_red", 1, 1);
    // The value 200 differs from its default of 1, so this name alone is left in the bag.
    bag.write("RGB_blue", 200, 1);
    bag.write("RGB_green", 1, 1);
    EXPECT_FALSE(bag.contains("RGB_red"));
    EXPECT_FALSE(bag.contains("RGB_green"));
    EXPECT_EQ(bag.names(), QStringList{"RGB_blue"});
}

// Records the lifecycle calls a container makes.
class RecordingComponent : public tk::Component {
public:
    // The log is borrowed and must outlive the component, which appends to it from the constructor
    // onwards.
    explicit RecordingComponent(QStringList* log) : log_(log) { log_->append("created"); }
    void Initialize() override { log_->append("Initialize"); }
    void ReadProperties(const tk::PropertyBag& bag) override {
        log_->append("ReadProperties " + bag.read("value", 0).toString());
    }
    void WriteProperties(tk::PropertyBag& bag) const override { bag.write("value", 42, 0); }
    void change(const QString& name) { propertyChanged(name); }

private:
    QStringList* log_;
};

TEST(ComponentHostingTest, CreatedThenInitializedThenLoaded) {
    QStringList log;
    tk::PropertyBag stored;
    stored.write("value", 9, 0);
    std::unique_ptr<RecordingComponent> component(
        tk::hostComponent<RecordingComponent>(stored, &log));
    // The stored 9 differs from the default 0, so seeing it here shows that the component read the
    // given bag and did not fall back to the default.
    EXPECT_EQ(log, (QStringList{"created", "Initialize", "ReadProperties 9"}));

    tk::PropertyBag saved;
    component->WriteProperties(saved);
    EXPECT_EQ(saved.read("value", 0).toInt(), 42);
}

TEST(ComponentHostingTest, PropertyChangedNamesTheProperty) {
    QStringList log;
    RecordingComponent component(&log);
    QSignalSpy changed(&component, &tk::Component::PropertyChanged);
    component.change("RGB_red");
    ASSERT_EQ(changed.count(), 1);
    // The first index picks the emission, the second its argument.
    EXPECT_EQ(changed.at(0).at(0).toString(), "RGB_red");
}

}  // namespace
