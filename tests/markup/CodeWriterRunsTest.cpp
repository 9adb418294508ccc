// Plans in runs of one colour against the same codes written one by one: over random runs, the
// run writer's length is the length of what the code writer writes, and what it writes into
// storage of that length is the same, unit for unit. The runs reach every
// way a run is written: long and short runs of one-unit characters, surrogate pairs and lone
// surrogates, a solid code around a whole text, codes around nothing, channels written without
// digits and indices that cannot be written at all. The run writer also writes what a plain
// model of the codes writes, and never a unit outside the storage it is given.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/RandomDraws.h"
#include "markup/Writers.h"

namespace markup {
namespace {

// The codes of the runs one by one, as the code writer takes them.
ColourPlan codesOf(const RunPlan& runs) {
    ColourPlan plan;
    plan.alpha = runs.alpha;
    for (const ColourRun& run : runs.runs) {
        if (run.codes == 1) {
            plan.codes.push_back({run.text, run.colour});
            continue;
        }
        if (run.text.empty()) {
            plan.codes.insert(plan.codes.end(), run.codes, {{}, run.colour});
            continue;
        }
        for (std::size_t at = 0; at < run.text.size(); at += characterUnits(run.text, at)) {
            plan.codes.push_back({run.text.substr(at, characterUnits(run.text, at)), run.colour});
        }
    }
    return plan;
}

std::u16string writtenInStorage(CodeForm form, const RunPlan& plan) {
    // One unit more than the length, to show that the writer stops where the length says.
    std::u16string storage(writtenLength(form, plan) + 1, u'#');
    writeRuns(form, plan, std::span<char16_t>(storage.data(), storage.size() - 1));
    EXPECT_EQ(storage.back(), u'#');
    storage.pop_back();
    return storage;
}

class RandomRuns : public test_support::RandomDraws {
public:
    using RandomDraws::RandomDraws;

    // Runs over `text`, which must outlive them, taking its characters from the start.
    RunPlan over(std::u16string_view text) {
        RunPlan plan;
        plan.alpha = chance(0.9) ? between(0, 256) : pick<std::int16_t>({-1, 257, 400});
        std::size_t position = 0;
        while (position < text.size()) {
            const PairColour colour = this->colour();
            if (chance(0.1)) {
                plan.runs.push_back(
                    {{}, static_cast<std::size_t>(chance(0.1) ? 1000 : between(1, 40)), colour});
                continue;
            }
            // A solid code around a few characters, or a code per character.
            const bool solid = chance(0.1);
            const auto wanted = static_cast<std::size_t>(chance(0.02)  ? 8000
                                                         : chance(0.2) ? between(32, 300)
                                                                       : between(1, 31));
            const std::size_t start = position;
            std::size_t characters = 0;
            for (; characters < wanted && position < text.size(); ++characters) {
                position += characterUnits(text, position);
            }
            plan.runs.push_back(
                {text.substr(start, position - start), solid ? 1 : characters, colour});
        }
        return plan;
    }

    std::u16string text() {
        std::u16string text;
        const double special = pick<double>({0.0, 0.01, 0.2});
        // Now and then a long text, with runs of thousands of characters.
        for (int count = chance(0.1) ? 9000 : between(0, 2000); count > 0; --count) {
            text += chance(special) ? pick<std::u16string_view>(
                                          {u"\U0001F600", u"\xD800", u"\xDC00", u"|", u"\r\n"})
                                    : std::u16string_view(u"abcxyz").substr(
                                          static_cast<std::size_t>(between(0, 5)), 1);
        }
        return text;
    }

private:
    // Mostly written with every digit; now and then a channel without digits or one that
    // cannot be written.
    std::uint16_t channel() {
        if (chance(0.05)) {
            return 0;
        }
        if (chance(0.03)) {
            return pick<std::uint16_t>({257, 300, 65535});
        }
        return static_cast<std::uint16_t>(between(1, 256));
    }
    PairColour colour() { return {channel(), channel(), channel()}; }
};

TEST(RunWriters, WriteWhatTheCodesOneByOneWrite) {
    RandomRuns random(20261224);
    for (int round = 0; round < 300; ++round) {
        const std::u16string text = random.text();
        const RunPlan runs = random.over(text);
        const ColourPlan codes = codesOf(runs);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << runs.runs.size()
                                          << " runs, alpha " << runs.alpha);
        ASSERT_EQ(writtenInStorage(CodeForm::Classic, runs), writeClassic(codes));
        ASSERT_EQ(writtenInStorage(CodeForm::Html, runs), writeHtml(codes));
    }
}

// The runs written straight from the rules of the two forms, a string at a time.
std::u16string plainRuns(CodeForm form, const RunPlan& plan) {
    const bool classic = form == CodeForm::Classic;
    const auto inTable = [](int index) { return index >= 0 && index <= 256; };
    if (classic && !inTable(plan.alpha)) {
        return {};
    }
    const auto pair = [](int index) {
        if (index == 0) {
            return std::u16string();
        }
        char digits[5];
        std::snprintf(digits, sizeof digits, "%02X", index - 1);
        return std::u16string{char16_t(digits[0]), char16_t(digits[1])};
    };
    std::u16string out;
    for (const ColourRun& run : plan.runs) {
        const PairColour& c = run.colour;
        if (!inTable(c.red) || !inTable(c.green) || !inTable(c.blue)) {
            continue;
        }
        const std::u16string head =
            classic ? u"|c" + pair(plan.alpha) + pair(c.red) + pair(c.green) + pair(c.blue)
                    : u"<font color='#" + pair(c.red) + pair(c.green) + pair(c.blue) + u"'>";
        const std::u16string closing = classic ? u"|r" : u"</font>";
        const std::u16string_view text = run.text;
        if (run.codes == 1) {
            out += head + std::u16string(text) + closing;
        } else if (text.empty()) {
            for (std::size_t k = 0; k < run.codes; ++k) {
                out += head + closing;
            }
        } else {
            for (std::size_t at = 0; at < text.size();) {
                const bool pairOfSurrogates = at + 1 < text.size() && text[at] >= 0xD800 &&
                                              text[at] <= 0xDBFF && text[at + 1] >= 0xDC00 &&
                                              text[at + 1] <= 0xDFFF;
                const std::size_t units = pairOfSurrogates ? 2 : 1;
                out += head + std::u16string(text.substr(at, units)) + closing;
                at += units;
            }
        }
    }
    return out;
}

// The storage lies between guard units wider than a code's slot, the storage itself filled with
// the same unit beforehand: every unit of it must be written, and no guard touched.
TEST(RunWriters, WriteThePlainModelAndNothingOutsideTheStorage) {
    constexpr char16_t kUntouched = u'\xFFFF';
    constexpr std::size_t kGuard = 64;
    RandomRuns random(20270102);
    for (int round = 0; round < 300; ++round) {
        const std::u16string text = random.text();
        const RunPlan runs = random.over(text);
        for (const CodeForm form : {CodeForm::Classic, CodeForm::Html}) {
            SCOPED_TRACE(::testing::Message()
                         << "round " << round << ", " << runs.runs.size() << " runs, alpha "
                         << runs.alpha << (form == CodeForm::Classic ? ", classic" : ", HTML"));
            const std::u16string expected = plainRuns(form, runs);
            ASSERT_EQ(writtenLength(form, runs), expected.size());
            std::u16string storage(kGuard + expected.size() + kGuard, kUntouched);
            writeRuns(form, runs, std::span<char16_t>(storage.data() + kGuard, expected.size()));
            ASSERT_EQ(storage.substr(0, kGuard), std::u16string(kGuard, kUntouched));
            ASSERT_EQ(storage.substr(kGuard + expected.size()), std::u16string(kGuard, kUntouched));
            ASSERT_EQ(storage.substr(kGuard, expected.size()), expected);
        }
    }
}

TEST(RunWriters, ALengthBeyondASizeIsRefused) {
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
    RunPlan plan;
    plan.runs.push_back({{}, most / 8, {1, 1, 1}});
    EXPECT_THROW(writtenLength(CodeForm::Classic, plan), std::length_error);
    // Each run on its own fits; together they do not.
    plan.runs.assign(20, {{}, most / 300, {1, 1, 1}});
    EXPECT_THROW(writtenLength(CodeForm::Html, plan), std::length_error);
}

}  // namespace
}  // namespace markup
