// What a markup builder reads of the window that owns it: the gradient switch, the channels of
// the two colour editors and the length of the input text. The main window implements it.
#pragma once

#include <cstdint>
#include <string>

namespace markup {

// ColorControl1 holds the start colour, ColorControl2 the end colour.
enum class Editor { Start, End };

// RGB_red, RGB_green, RGB_blue of a colour editor.
enum class Channel { Red, Green, Blue };

class BuilderOwner {
public:
    virtual ~BuilderOwner() = default;

    // Caption of the gradient toggle Command5.
    virtual std::u16string gradientCaption() const = 0;

    // Stored channel value of one editor: the channel byte + 1, so 1..256.
    virtual std::int16_t channel(Editor editor, Channel channel) const = 0;

    // Length of Text1's text in characters, counted as characterCount counts them.
    virtual std::int64_t inputLength() const = 0;
};

}  // namespace markup
