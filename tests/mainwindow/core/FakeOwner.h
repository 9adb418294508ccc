// A stand-in for the main window as the window's builders see it: a caption, two editors' channels
// and an input length, any of whose reads can be made to throw.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"

namespace test_support {

// The gradient switch's two captions, spelled here as the window shows them rather than taken
// from the builders, so that a changed caption in the builders fails the tests.
inline constexpr std::u16string_view kGradientsOnCaption = u"Gradients are ON";
inline constexpr std::u16string_view kGradientsOffCaption = u"Gradients are OFF";

// A colour as stored channel values, in the order red, green, blue.
struct StoredRgb {
    std::int16_t red = 1;
    std::int16_t green = 1;
    std::int16_t blue = 1;
};

// The one read of the owner that throws, if any.
enum class FailingRead { None, Caption, Length, StartRed, EndGreen };

class FakeOwner : public mainwindow::core::BuilderOwner {
public:
    std::u16string caption{kGradientsOffCaption};
    StoredRgb start;
    StoredRgb end;
    std::int64_t length = 0;
    // When not empty, read k of the length answers lengthsByRead[k], the last one repeating.
    std::vector<std::int64_t> lengthsByRead;
    FailingRead failing = FailingRead::None;

    // An owner whose input box holds `text` and whose editors hold `from` and `to`.
    static FakeOwner holding(std::u16string_view caption, std::u16string_view text, StoredRgb from,
                             StoredRgb to) {
        FakeOwner owner;
        owner.caption = std::u16string(caption);
        owner.start = from;
        owner.end = to;
        owner.length = markup::characterCount(text);
        return owner;
    }

    std::u16string gradientCaption() const override {
        failIf(FailingRead::Caption);
        return caption;
    }

    std::int16_t channel(mainwindow::core::Editor editor,
                         mainwindow::core::Channel channel) const override {
        const StoredRgb& colour = editor == mainwindow::core::Editor::Start ? start : end;
        switch (channel) {
            case mainwindow::core::Channel::Red:
                failIf(editor == mainwindow::core::Editor::Start ? FailingRead::StartRed
                                                                 : FailingRead::None);
                return colour.red;
            case mainwindow::core::Channel::Green:
                failIf(editor == mainwindow::core::Editor::End ? FailingRead::EndGreen
                                                               : FailingRead::None);
                return colour.green;
            case mainwindow::core::Channel::Blue:
                return colour.blue;
        }
        throw std::logic_error("unknown channel");
    }

    std::int64_t inputLength() const override {
        failIf(FailingRead::Length);
        if (lengthsByRead.empty()) {
            return length;
        }
        const std::size_t read = std::min(lengthReads++, lengthsByRead.size() - 1);
        return lengthsByRead[read];
    }

private:
    mutable std::size_t lengthReads = 0;

    void failIf(FailingRead read) const {
        if (read != FailingRead::None && read == failing) {
            throw std::runtime_error("owner read failed");
        }
    }
};

}  // namespace test_support
