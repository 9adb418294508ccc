// The window as the markup benchmarks stand in for it: gradients on or off, a black start colour
// and a warm orange end colour, so a gradient's colour changes every few thousand characters of
// a 1M-character text and every character of a short one; blue never moves.
#pragma once

#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace test_support {

class BenchOwner : public mainwindow::core::BuilderOwner {
public:
    BenchOwner(bool gradient, std::u16string_view text)
        : gradient_(gradient), length_(markup::characterCount(text)) {}

    std::u16string gradientCaption() const override {
        return std::u16string(gradient_ ? mainwindow::core::kGradientsOn
                                        : mainwindow::core::kGradientsOff);
    }
    std::int16_t channel(mainwindow::core::Editor editor,
                         mainwindow::core::Channel channel) const override {
        if (editor == mainwindow::core::Editor::Start ||
            channel == mainwindow::core::Channel::Blue) {
            return 1;
        }
        return channel == mainwindow::core::Channel::Red ? 256 : 128;
    }
    std::int64_t inputLength() const override { return length_; }

private:
    bool gradient_;
    std::int64_t length_;
};

}  // namespace test_support
