// A colour plan: which colour each character of a text gets, before any markup is written. The
// writers (PlanWriters.h) turn one plan into the classic codes, HTML font tags or compact codes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace markup {

// A colour as the pair-table indices a code writes (see HexPairTable.h): each channel's byte + 1,
// or 0 for a channel written without digits, as the window writes a stored value of 0.
struct PairColour {
    std::uint16_t red = 1;
    std::uint16_t green = 1;
    std::uint16_t blue = 1;
    bool operator==(const PairColour&) const = default;
};

// One coloured piece of the text: a character, the whole text for a solid code, or nothing
// where the window codes a pass beyond the end of its text.
struct PlannedCode {
    std::u16string_view text;
    PairColour colour;
};

// The codes in order, and the alpha index that every code of the plan shares. An alpha index
// outside 0..256 cannot be written as a pair, so a writer that writes the alpha pair writes
// nothing for such a plan and one that does not (HTML) ignores it. The texts point into the text
// the plan was made for, which must outlive it.
struct ColourPlan {
    std::int16_t alpha = 256;
    std::vector<PlannedCode> codes;
};

}  // namespace markup
