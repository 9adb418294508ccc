// The window as the markup benchmarks stand in for it: gradients on or off, a black start colour
// and a warm orange end colour, so a gradient's colour changes every few thousand characters of
// a 1M-character text and every character of a short one; blue never moves.
#pragma once

#include "markup/Characters.h"
#include "markup/WindowBuilders.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace test_support {

class BenchOwner : public markup::BuilderOwner {
public:
    BenchOwner(bool gradient, std::u16string_view text)
        : gradient_(gradient), length_(markup::characterCount(text)) {}

    std::u16string gradientCaption() const override {
        return std::u16string(gradient_ ? markup::kGradientsOn : markup::kGradientsOff);
    }
    std::int16_t channel(markup::Editor editor, markup::Channel channel) const override {
        if (editor == markup::Editor::Start || channel == markup::Channel::Blue) {
            return 1;
        }
        return channel == markup::Channel::Red ? 256 : 128;
    }
    std::int64_t inputLength() const override { return length_; }

private:
    bool gradient_;
    std::int64_t length_;
};

}  // namespace test_support
