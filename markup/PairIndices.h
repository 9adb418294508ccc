// Whether a planned colour can be written: each channel's index lies within the pair table. A
// code with an index outside it is left out by every writer, its text with it.
#pragma once

#include <algorithm>

#include "markup/Colour.h"
#include "markup/ColourPlan.h"

namespace markup::detail {

inline bool indicesHold(const PairColour& colour) {
    return std::max(std::max(colour.red, colour.green), colour.blue) < HexPairTable::kEntries;
}

}  // namespace markup::detail
