// Design files: what is written for a design, that every field reads back, and that a file which
// is not a design of this version is refused with the reason.
#include <gtest/gtest.h>

#include <string>

#include "markup/DesignFile.h"

namespace markup {
namespace {

// Pins both directions of the design file: the text designFileText writes and what readDesignFile
// makes of a text. One test compares a whole file, which fixes names, order, indentation and the
// final newline, and the next sends a design through both functions. The others give the reader
// hand-written JSON, first with optional fields left out and then as a table of refusals. A
// reading holds an optional design and a problem text, so tests that expect a design assert it
// before dereferencing and print the problem if it is absent.
TEST(DesignFileWriting, WritesEveryFieldInItsOrder) {
    GradientDesign design;
    // The small bytes show the zero padding, since 0x01 must come out as "01". Position 0 must be
    // written as 0.0, a fraction even when the value is whole.
    design.stops = {{0, {0xFF, 0x80, 0x01}}, {0.25, {0, 0, 0xFE}}};
    design.space = ColourSpace::Oklch;
    design.hue = HueDirection::Longer;
    design.steps = 4;
    // Alpha is written as a decimal number, 0x80 as 128, although the colours are in hex.
    design.alpha = 0x80;
    design.perLine = true;
    EXPECT_EQ(designFileText(design), R"({
  "format": "tintwright-design",
  "version": 1,
  "stops": [
    {
      "position": 0.0,
      "colour": "#FF8001"
    },
    {
      "position": 0.25,
      "colour": "#0000FE"
    }
  ],
  "space": "oklch",
  "hue": "longer",
  "steps": 4,
  "alpha": 128,
  "to-end": false,
  "skip-space": false,
  "compact": false,
  "per-line": true
}
)");
}

// Evenly spread stops keep their exact positions, so that a design read back is built without
// positions as it was before it was saved.
TEST(DesignFileWriting, EveryFieldReadsBackExactly) {
    GradientDesign design;
    // Thirds have no exact binary or short decimal form, so the equality below holds only if the
    // file carries enough digits to give back the same double.
    design.stops = {
        {0, {1, 2, 3}}, {1.0 / 3, {4, 5, 6}}, {2.0 / 3, {7, 8, 9}}, {1, {0xA, 0xB, 0xC}}};
    design.space = ColourSpace::Hsl;
    design.hue = HueDirection::Longer;
    // Steps at the highest value the reader accepts and alpha at the lowest. Both differ from the
    // defaults 0 and 255, so a field lost on the way would show.
    design.steps = 999;
    design.alpha = 0;
    design.toEnd = design.skipSpace = design.compact = design.perLine = true;
    const DesignReading reading = readDesignFile(designFileText(design));
    ASSERT_TRUE(reading.design) << reading.problem;
    EXPECT_EQ(reading.design->stops, design.stops);
    EXPECT_EQ(reading.design->space, ColourSpace::Hsl);
    EXPECT_EQ(reading.design->hue, HueDirection::Longer);
    EXPECT_EQ(reading.design->steps, 999);
    EXPECT_EQ(reading.design->alpha, 0);
    EXPECT_TRUE(reading.design->toEnd && reading.design->skipSpace && reading.design->compact &&
                reading.design->perLine);
}

TEST(DesignFileReading, FieldsLeftOutTakeTheDesignersDefaults) {
    // A single stop that lies at neither end is enough for a design, and lower-case hex digits are
    // read too.
    const DesignReading reading = readDesignFile(
        R"({"format": "tintwright-design", "version": 1,
            "stops": [{"position": 0.5, "colour": "#abcdef"}]})");
    ASSERT_TRUE(reading.design) << reading.problem;
    EXPECT_EQ(reading.design->stops, (std::vector<DesignStop>{{0.5, {0xAB, 0xCD, 0xEF}}}));
    EXPECT_EQ(reading.design->space, ColourSpace::Rgb);
    EXPECT_EQ(reading.design->hue, HueDirection::Shorter);
    EXPECT_EQ(reading.design->steps, 0);
    EXPECT_EQ(reading.design->alpha, 0xFF);
    EXPECT_FALSE(reading.design->toEnd || reading.design->skipSpace || reading.design->compact ||
                 reading.design->perLine);
}

TEST(DesignFileReading, RefusesWhatIsNotADesignOfThisVersionAndSaysWhy) {
    // Left open after a comma, so that each row adds its own fields and the closing brace.
    const std::string head = R"({"format": "tintwright-design", "version": 1, )";
    // A valid list, so that a row which appends one bad field is refused for that field.
    const std::string stops = R"("stops": [{"position": 0, "colour": "#000000"}])";
    std::string seventeen = R"("stops": [)";
    // One stop more than the 16 allowed, each well formed in itself, so the count is what the
    // message must name.
    for (int k = 0; k < 17; ++k) {
        seventeen += std::string(k == 0 ? "" : ",") + R"({"position": 0, "colour": "#000000"})";
    }
    seventeen += "]";
    // Each problem is a fragment to be found in the message, not the whole of it. The rows for
    // another format and for version 2 have no stops either, yet expect the format or version to
    // be named: those checks must come before the ones on the fields.
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } rows[] = {
        {"empty", "", "it is not JSON text"},
        {"cut short", head + R"("stops": [{"position": 0)", "it is not JSON text"},
        {"not UTF-8", head + stops + ", \"space\": \"rgb\xFF\"}", "it is not JSON text"},
        {"a list", "[1, 2]", "its \"format\" is not \"tintwright-design\""},
        {"another format", R"({"format": "palette", "version": 1})",
         "its \"format\" is not \"tintwright-design\""},
        {"no version", R"({"format": "tintwright-design", )" + stops + "}",
         "it has no \"version\""},
        {"newer", R"({"format": "tintwright-design", "version": 2})",
         "it is of version 2, written by a newer Tintwright; this one reads version 1"},
        {"version 0", R"({"format": "tintwright-design", "version": 0})",
         "\"version\" is not a whole number of 1 or more"},
        {"version as text", R"({"format": "tintwright-design", "version": "1"})",
         "\"version\" is not a whole number of 1 or more"},
        {"unknown field", head + stops + R"(, "gamma": 2})",
         "a field \"gamma\" that version 1 does not have"},
        {"no stops", head + R"("alpha": 1})", "it has no \"stops\""},
        {"empty stops", head + R"("stops": []})", "not a list of 1 to 16 stops"},
        {"seventeen stops", head + seventeen + "}", "not a list of 1 to 16 stops"},
        {"short colour", head + R"("stops": [{"position": 0, "colour": "#FFF"}]})",
         "stop 1's colour is not #RRGGBB"},
        {"colour by name", head + R"("stops": [{"position": 0, "colour": "red"}]})",
         "stop 1's colour is not #RRGGBB"},
        {"no position", head + R"("stops": [{"colour": "#000000"}]})", "it has no \"position\""},
        {"position past 1", head + R"("stops": [{"position": 1.5, "colour": "#000000"}]})",
         "stop 1's position is not a number from 0 to 1"},
        {"stops out of order", head + R"("stops": [{"position": 0.5, "colour": "#000000"},
                             {"position": 0.25, "colour": "#000000"}]})",
         "stop 2 comes before stop 1"},
        {"unknown space", head + stops + R"(, "space": "cmyk"})",
         "\"space\" is not rgb, oklab, oklch, lab, lch, hsl or hsv"},
        {"unknown hue", head + stops + R"(, "hue": "left"})", "\"hue\" is not shorter or longer"},
        {"one step", head + stops + R"(, "steps": 1})", "\"steps\" is 1"},
        {"too many steps", head + stops + R"(, "steps": 1000})",
         "\"steps\" is not a whole number from 0 to 999"},
        {"alpha past a byte", head + stops + R"(, "alpha": 256})",
         "\"alpha\" is not a whole number from 0 to 255"},
        {"alpha with a fraction", head + stops + R"(, "alpha": 12.5})",
         "\"alpha\" is not a whole number from 0 to 255"},
        {"a flag as text", head + stops + R"(, "compact": "yes"})",
         "\"compact\" is not true or false"},
    };
    for (const auto& row : rows) {
        const DesignReading reading = readDesignFile(row.text);
        // Expectations that do not stop the loop, so one failing row leaves the rest to run; the
        // name tells which row it was.
        EXPECT_FALSE(reading.design) << row.name;
        EXPECT_NE(reading.problem.find(row.problem), std::string::npos)
            << row.name << ": " << reading.problem;
    }
}

}  // namespace
}  // namespace markup
