// The designer's model: each edit of the stops leaves the edited stop selected where it ended up
// (positions and selections worked by hand), a design is never left without a stop, and the
// selection never points past the stops.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "mainwindow/core/DesignModel.h"

namespace mainwindow::core {
namespace {

using markup::DesignStop;
using markup::Rgb;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// Red at 0, green at 0.5, blue at 1, with `selected` selected.
DesignModel threeStops(std::size_t selected) {
    DesignModel model;
    markup::GradientDesign design;
    design.stops = {{0, kRed}, {0.5, kGreen}, {1, kBlue}};
    EXPECT_TRUE(model.setDesign(design));
    model.select(selected);
    return model;
}

TEST(DesignModelEdits, TheEditedStopStaysSelectedWhereverItEnds) {
    const struct {
        const char* name;
        std::size_t selected;
        std::function<void(DesignModel&)> edit;
        std::vector<DesignStop> stops;
        std::size_t selectedAfter;
    } rows[] = {
        // The stop inserted halfway from red to green: its channels are 128.5 as the window's
        // stored values (byte +
        // 1), which round half to even to 128: the byte 127.
        {"move past the next",
         0,
         [](DesignModel& m) { m.moveSelectedTo(0.75); },
         {{0.5, kGreen}, {0.75, kRed}, {1, kBlue}},
         1},
        {"move beyond 1 clamps",
         1,
         [](DesignModel& m) { m.moveSelectedTo(7); },
         {{0, kRed}, {1, kBlue}, {1, kGreen}},
         2},
        {"remove the middle",
         1,
         [](DesignModel& m) { EXPECT_TRUE(m.removeSelected()); },
         {{0, kRed}, {1, kBlue}},
         0},
        {"remove the first",
         0,
         [](DesignModel& m) { EXPECT_TRUE(m.removeSelected()); },
         {{0.5, kGreen}, {1, kBlue}},
         0},
        {"add between",
         2,
         [](DesignModel& m) { EXPECT_TRUE(m.addStop(0.25, kBlue)); },
         {{0, kRed}, {0.25, kBlue}, {0.5, kGreen}, {1, kBlue}},
         1},
        {"insert after the first",
         0,
         [](DesignModel& m) { EXPECT_TRUE(m.insertAfterSelected()); },
         {{0, kRed}, {0.25, {127, 127, 0}}, {0.5, kGreen}, {1, kBlue}},
         1},
        {"reverse",
         0,
         [](DesignModel& m) { m.reverse(); },
         {{0, kBlue}, {0.5, kGreen}, {1, kRed}},
         2},
    };
    for (const auto& row : rows) {
        DesignModel model = threeStops(row.selected);
        row.edit(model);
        EXPECT_EQ(model.design().stops, row.stops) << row.name;
        EXPECT_EQ(model.selected(), row.selectedAfter) << row.name;
    }
}

TEST(DesignModelEdits, NeverLosesTheLastStopNorSelectsPastTheStops) {
    DesignModel model = threeStops(2);
    markup::GradientDesign one = model.design();
    one.stops = {{0.3, kGreen}};
    EXPECT_TRUE(model.setDesign(one));
    EXPECT_EQ(model.selected(), 0u);
    EXPECT_FALSE(model.removeSelected());
    EXPECT_FALSE(model.select(1));
    model.spreadEvenly();
    EXPECT_EQ(model.design().stops, (std::vector<DesignStop>{{0, kGreen}}));

    markup::GradientDesign none = model.design();
    none.stops.clear();
    EXPECT_FALSE(model.setDesign(none));
    EXPECT_EQ(model.design().stops.size(), 1u);
}

TEST(DesignModelEdits, AFullDesignTakesNoMoreStops) {
    DesignModel model;
    while (model.addStop(0.5, kRed)) {
    }
    EXPECT_EQ(model.design().stops.size(), markup::kMaxStops);
    const std::size_t selected = model.selected();
    EXPECT_FALSE(model.insertAfterSelected());
    EXPECT_EQ(model.selected(), selected);
}

}  // namespace
}  // namespace mainwindow::core
