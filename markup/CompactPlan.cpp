/*
 * Turns a colour plan into coloured spans and passes them to the span overload of writeCompact,
 * which merges by the given tolerance.
 */
#include <vector>

#include "markup/CompactWriter.h"
#include "markup/PlanWriters.h"

namespace markup {

namespace {

// Takes back the 1 added to each byte: 256 gives 255, 1 gives 0.
std::uint8_t byteOf(std::int64_t index) {
    return static_cast<std::uint8_t>(index - 1);
}

}  // namespace

std::u16string writeCompact(const ColourPlan& plan, int mergeTolerance) {
    std::vector<ColouredSpan> spans;
    spans.reserve(plan.codes.size());
    const std::uint8_t alpha = byteOf(plan.alpha);
    for (const PlannedCode& code : plan.codes) {
        const PairColour& c = code.colour;
        spans.push_back({code.text, Argb{alpha, {byteOf(c.red), byteOf(c.green), byteOf(c.blue)}}});
    }
    return writeCompact(spans, mergeTolerance);
}

}  // namespace markup
