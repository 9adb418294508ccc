// The window's colour plan: with the gradient switch off, one code around the whole text; with it
// on, one code per character, each channel stepping linearly from ColorControl1 towards
// ColorControl2 by (end - start) / n. builtIT and builtIThtml write this plan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "markup/BuilderOwner.h"
#include "markup/ColourPlan.h"

namespace markup {

// Red, blue, green are the start colour's stored values in that order, trans the alpha index.
// Skip-on-failure: a read of the owner that fails leaves its value at 0, a step that fails (a
// text of no characters) stays 0, and a code whose channels do not all lie in 0..256 is left out,
// its character with it. The plan keeps trans as its alpha; whether that can be written is the
// writer's check.
//
// A gradient over a long text has a code per character, so the plan comes in pieces of at most
// kPieceCodes codes that a writer takes one after the other, each small enough to stay in cache.
class WindowPlan {
public:
    static constexpr std::size_t kPieceCodes = 1024;

    // Makes every read of the owner, the length for the pass loop last.
    WindowPlan(const BuilderOwner& owner, std::u16string_view text, std::int16_t Red,
               std::int16_t blue, std::int16_t green, std::int16_t trans) noexcept;

    // Replaces `piece` with the next codes of the plan (its alpha included); false once the plan
    // is used up.
    bool next(ColourPlan& piece);

    // At most how many codes, and how many units of text in all, the pieces hold.
    std::size_t codesAtMost() const;
    std::size_t textUnitsAtMost() const { return text_.size(); }

private:
    struct Channels {
        double red = 0;
        double green = 0;
        double blue = 0;
    };

    void nextPasses(ColourPlan& piece);

    std::u16string_view text_;
    std::int16_t trans_;
    bool gradient_ = false;
    Channels base_;
    Channels steps_;
    // Gradient: the passes to make, the next pass and the position of its character. Solid: one
    // pass, the code around the whole text, when its channels can be written.
    std::int64_t passes_ = 0;
    std::int64_t pass_ = 0;
    std::size_t position_ = 0;
};

}  // namespace markup
