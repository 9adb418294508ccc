// The slot writer in UTF-16 against the plan writers, the same writer in UTF-8 on lines worked by
// hand, and the colours of a piece of a long text against the colours of the whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/CodeStream.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace markup {
namespace {

// Gradients become colours, one per character when there are two or more stops. appendSlots
// renders these colours as ready-made codes, and putSlotCodes or putCompactCodes then lays the
// text in between them. The slots must therefore be built for the character count of the very text
// written, before the writer runs. Results are compared with the plan writers or with literal
// strings, and the last two tests compare partial colour requests with a full one. The tests share
// these constants and gradients() but no changing state.
const Rgb kRed{0xFF, 0, 0}, kBlue{0, 0, 0xFF}, kGold{0xFF, 0xD7, 0}, kBlack{0, 0, 0};

// Seeds for the comparisons: even and placed stops, a hard edge at 0.5, alphas FF, 80 and 00, and
// three steps. The row from 10,10,10 to 12,13,10 changes so little that long stretches of
// characters share a colour. The kGold row has one stop, which yields a single colour however long
// the text is.
std::vector<Gradient> gradients() {
    return {
        {{kRed, kBlue}, {}, ColourSpace::Rgb, false, 0xFF},
        {{kRed, kBlue}, {}, ColourSpace::Rgb, true, 0x80},
        {{kGold}, {}, ColourSpace::Rgb, false, 0xFF},
        {{kRed, kGold, kBlue}, {}, ColourSpace::Oklab, false, 0xFF},
        {{{10, 10, 10}, {12, 13, 10}}, {}, ColourSpace::Rgb, false, 0xFF},
        {{kRed, kGold, kBlue, kBlack}, {0, 0.5, 0.5, 1}, ColourSpace::Hsv, true, 0x00},
        {{kRed, kBlue}, {}, ColourSpace::Rgb, false, 0xFF, HueDirection::Shorter, Steps{3, 0}},
    };
}

// A UTF-16 text of whole characters, lone surrogates included, with or without bars and line
// breaks.
std::u16string randomText(std::mt19937& random, bool markupFree) {
    static const std::vector<std::u16string> pieces{
        u"a", u"Z", u" ", u"\t", u"\u00E9", u"\U0001F600", u"\xD800", u"\xDC00", u"|", u"\n"};
    const std::size_t lengths[]{0, 1, 2, 9, 40, 300};
    const std::size_t length = lengths[random() % std::size(lengths)];
    // The bar and the line break must stay last in the list, because a markup-free text is drawn
    // from all but the last two pieces.
    const std::size_t kinds = markupFree ? pieces.size() - 2 : pieces.size();
    std::u16string text;
    for (std::size_t k = 0; k < length; ++k) {
        // A lone D800 followed by a lone DC00 joins into one surrogate pair, so the number of
        // pieces drawn is not the number of characters. Callers have to count the finished text.
        text += pieces[random() % kinds];
    }
    return text;
}

std::size_t utf16Character(std::u16string_view text, std::size_t at) {
    return characterUnits(text, at);
}

// Shape fixes the layout of a code at compile time and has to match the CodeForm later given to
// the writer.
template <class Shape>
std::u16string slotsFor(const Gradient& gradient, std::size_t characters) {
    std::u16string slots;
    // Stored indices are the byte plus one, so alpha FF becomes 256, which needs more than a byte,
    // and alpha 00 becomes 1, which still has digits.
    appendSlots<char16_t, Shape>(slots, static_cast<std::int16_t>(gradient.alpha + 1),
                                 gradientColours(gradient, static_cast<std::int64_t>(characters)));
    return slots;
}

std::u16string slotWritten(const Gradient& gradient, CodeForm form, bool skip,
                           std::u16string_view text) {
    // Slots are counted in characters but the output room in UTF-16 units: a text of one surrogate
    // pair needs one slot and room for two units.
    const std::size_t characters = static_cast<std::size_t>(characterCount(text));
    const std::u16string slots = form == CodeForm::Classic
                                     ? slotsFor<GameCodeShape>(gradient, characters)
                                     : slotsFor<FontTagShape>(gradient, characters);
    std::u16string out(slotCodesRoom(form, text.size()), u'\0');
    const char16_t* end = putSlotCodes(form, skip, out.data(), slots.data(), text, utf16Character);
    // The room is asked for before the real length is known, so the string is cut at the returned
    // end; otherwise trailing zero units would fail the comparison.
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

TEST(CodeStreamTest, Utf16CodesAreWhatThePlanWritersWrite) {
    std::mt19937 random(5);
    for (const Gradient& gradient : gradients()) {
        // A one-stop plan is a single code around the whole text, while the slot writer puts a
        // code around each character, so the two outputs are not comparable.
        if (gradient.stops.size() == 1) {
            continue;
        }
        for (const CodeForm form : {CodeForm::Classic, CodeForm::Html}) {
            for (const bool skip : {false, true}) {
                for (int k = 0; k < 60; ++k) {
                    const std::u16string text = randomText(random, false);
                    const ColourPlan plan = gradientPlan(gradient, text);
                    const WriteOptions options{.skipWhitespace = skip};
                    const std::u16string expected = form == CodeForm::Classic
                                                        ? writeClassic(plan, options)
                                                        : writeHtml(plan, options);
                    ASSERT_EQ(slotWritten(gradient, form, skip, text), expected)
                        << "stops " << gradient.stops.size() << ", html "
                        << (form == CodeForm::Html) << ", skip " << skip << ", units "
                        << text.size();
                }
            }
        }
    }
}

TEST(CodeStreamTest, Utf16CompactIsWhatTheCompactWriterWrites) {
    std::mt19937 random(6);
    for (const Gradient& gradient : gradients()) {
        if (gradient.stops.size() == 1) {
            continue;
        }
        for (int k = 0; k < 100; ++k) {
            const std::u16string text = randomText(random, true);
            const std::u16string slots =
                slotsFor<GameCodeShape>(gradient, static_cast<std::size_t>(characterCount(text)));
            // At worst each character opens its own code, so every unit gets room for a head and
            // itself. The 32 units over hold the closing and keep the buffer non-empty for an
            // empty text.
            std::u16string out(text.size() * (kGameCodeHead + 1) + 32, u'\0');
            const char16_t* end = putCompactCodes(out.data(), slots.data(),
                                                  std::u16string_view(text), utf16Character);
            // The writer can answer with null, so this must stop the test before the end is used
            // in pointer arithmetic.
            ASSERT_NE(end, nullptr);
            out.resize(static_cast<std::size_t>(end - out.data()));
            ASSERT_EQ(out, writeCompact(gradientPlan(gradient, text)))
                << "stops " << gradient.stops.size() << ", units " << text.size();
        }
    }
}

TEST(CodeStreamTest, Utf8LinesWorkedByHand) {
    const Gradient redBlue{{kRed, kBlue}, {}, ColourSpace::Rgb};
    // Takes the length from the lead byte, so the position must be at the start of a character: C3
    // gives 2 and F0 gives 4. Without the unsigned cast, a signed char would make C3 negative and
    // count it as 1.
    const auto utf8Character = [](std::string_view text, std::size_t at) -> std::size_t {
        const auto lead = static_cast<unsigned char>(text[at]);
        return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    };
    // The caller states the character count because the line's size is in bytes: "a\xC3\xA9" is
    // three bytes but two characters.
    const auto written = [&](CodeForm form, bool skip, std::string_view line,
                             std::size_t characters) {
        std::string slots;
        const auto colours = gradientColours(redBlue, static_cast<std::int64_t>(characters));
        if (form == CodeForm::Classic) {
            appendSlots<char, GameCodeShape>(slots, 256, colours);
        } else {
            appendSlots<char, FontTagShape>(slots, 256, colours);
        }
        std::string out(slotCodesRoom(form, line.size()), '\0');
        const char* end = putSlotCodes(form, skip, out.data(), slots.data(), line, utf8Character);
        out.resize(static_cast<std::size_t>(end - out.data()));
        return out;
    };
    // Character 1 of 2 sits halfway: 255 - 127.5 and 0 + 127.5 stored as 128.5, which rounds to
    // the even 128, byte 0x7F.
    EXPECT_EQ(written(CodeForm::Classic, false, "a\xC3\xA9", 2),
              "|cFFFF0000a|r|cFF7F007F\xC3\xA9|r");
    EXPECT_EQ(written(CodeForm::Html, false, "a\xF0\x9F\x98\x80", 2),
              "<font color='#FF0000'>a</font><font color='#7F007F'>\xF0\x9F\x98\x80</font>");
    // The space gets no code but still uses up its place in the gradient. So b is character 2 of
    // 3: red is 255 - 170 = 85, byte 55, and blue is 170, byte AA.
    EXPECT_EQ(written(CodeForm::Classic, true, "a b", 3), "|cFFFF0000a|r |cFF5500AAb|r");
}

TEST(CodeStreamTest, SlotsRefuseAColourWithoutTwoDigits) {
    std::string slots;
    // Index 0 stands for a channel without digits, which a slot of fixed width cannot hold.
    const PairColour noDigits{0, 5, 5};
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((appendSlots<char, GameCodeShape>(slots, 256, std::span(&noDigits, 1))),
                 std::out_of_range);
    const PairColour fine{5, 5, 5};
    EXPECT_THROW((appendSlots<char, GameCodeShape>(slots, 0, std::span(&fine, 1))),
                 std::out_of_range);
    // The font tag writes no alpha, so its index does not matter.
    EXPECT_NO_THROW((appendSlots<char, FontTagShape>(slots, 0, std::span(&fine, 1))));
}

TEST(CodeStreamTest, ColoursOfAPieceAreThoseOfTheWhole) {
    std::mt19937 random(7);
    for (const Gradient& gradient : gradients()) {
        for (const std::int64_t characters : {1, 2, 7, 1000, 4099}) {
            const std::vector<PairColour> whole = gradientColours(gradient, characters);
            for (int k = 0; k < 10; ++k) {
                // Drawing from the size of the whole keeps the start at 0 for one stop, where the
                // whole has a single entry.
                const auto first = static_cast<std::int64_t>(random() % whole.size());
                // The added 1 lets a piece reach the end of the text and also lets it be empty:
                // from character 5 of 7 the count is 0, 1 or 2.
                const auto count = static_cast<std::size_t>(
                    random() % (static_cast<std::size_t>(characters - first) + 1));
                std::vector<PairColour> piece(count);
                gradientColours(gradient, characters, first, piece);
                // With one stop the whole has the one solid colour, which every entry takes.
                const bool same =
                    gradient.stops.size() == 1
                        ? std::all_of(piece.begin(), piece.end(),
                                      [&](const PairColour& c) { return c == whole.front(); })
                        : std::equal(piece.begin(), piece.end(),
                                     whole.begin() + static_cast<std::ptrdiff_t>(first));
                ASSERT_TRUE(same) << "stops " << gradient.stops.size() << ", characters "
                                  << characters << ", first " << first << ", count " << count;
            }
        }
    }
}

// Runs found by doubling and halving along an rgb gradient, and runs of neighbours elsewhere,
// give the colour of every character, over lengths up to a million and pieces anywhere.
TEST(CodeStreamTest, RunsOfAPieceGiveEveryCharactersColour) {
    std::vector<Gradient> rows = gradients();
    rows.push_back({{kBlack, kRed, kGold, kBlue, {7, 200, 13}, kBlack}, {}, ColourSpace::Rgb});
    rows.push_back(
        {{kRed, kBlue, kGold}, {}, ColourSpace::Rgb, true, 0xFF, HueDirection::Shorter, {0, 7}});
    // Red changes by 1 and green by 2 while blue climbs by 255, so the channels change at very
    // different places and a run has to end at whichever changes first.
    rows.push_back({{{0, 0, 0}, {1, 2, 255}}, {}, ColourSpace::Rgb, true, 0x10});
    std::mt19937 random(8);
    // One vector serves all calls, so runs left over from an earlier call would show up as wrong
    // colours or a wrong total.
    std::vector<GradientRun> runs;
    for (const Gradient& gradient : rows) {
        for (const std::int64_t characters : {1, 2, 3, 255, 256, 257, 10007, 1000003}) {
            const std::vector<PairColour> whole = gradientColours(gradient, characters);
            for (int k = 0; k < 8; ++k) {
                const auto first = static_cast<std::int64_t>(random() % whole.size());
                // The first round always reaches the end of the text; the others take a random
                // length, possibly zero.
                const std::int64_t count =
                    k == 0 ? characters - first
                           : static_cast<std::int64_t>(
                                 random() % static_cast<std::uint64_t>(characters - first + 1));
                gradientRuns(gradient, characters, first, count, runs);
                std::int64_t at = first;
                for (const GradientRun& run : runs) {
                    // An empty run would add nothing to the position and so slip past the checks
                    // below.
                    ASSERT_GT(run.characters, 0);
                    for (std::int64_t c = 0; c < run.characters; ++c, ++at) {
                        const PairColour expected = gradient.stops.size() == 1
                                                        ? whole.front()
                                                        : whole[static_cast<std::size_t>(at)];
                        ASSERT_EQ(run.colour, expected)
                            << "stops " << gradient.stops.size() << ", characters " << characters
                            << ", character " << at;
                    }
                }
                // The runs must cover exactly the characters asked for; a count of zero therefore
                // allows no runs.
                ASSERT_EQ(at, first + count);
            }
        }
    }
}

}  // namespace
}  // namespace markup
