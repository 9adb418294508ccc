// A plain model of how the game draws a text, written straight from its rules one code unit at a
// time: every drawn code unit with its colour, every line break as written, and the colour in
// force at the end. The fast reader and the compact writer are checked against it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Colour.h"

namespace test_support {

struct DrawnUnit {
    // A drawn code unit, or a line break when `lineBreak` holds the break as written.
    char16_t unit = 0;
    std::u16string lineBreak;
    std::optional<markup::Argb> colour;
    bool operator==(const DrawnUnit&) const = default;
};

struct PlainReading {
    std::vector<DrawnUnit> drawn;
    // One letter per thing read, in order: c a code, r a reset, d a drawn unit other than
    // whitespace, w drawn whitespace, b a line break.
    std::string marks;
    std::optional<markup::Argb> endColour;
    std::size_t codes = 0;
    std::size_t resets = 0;
};

inline int plainHexValue(char16_t unit) {
    const std::u16string_view digits = u"0123456789abcdef0123456789ABCDEF";
    const auto found = digits.find(unit);
    return found == std::u16string_view::npos ? -1 : static_cast<int>(found % 16);
}

inline std::size_t plainCharacterCount(std::u16string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at, ++characters) {
        if (text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size() &&
            text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            ++at;
        }
    }
    return characters;
}

inline PlainReading plainRead(std::u16string_view text) {
    PlainReading reading;
    bool barsDrawn = false;
    const auto draw = [&](char16_t unit) {
        reading.drawn.push_back({unit, {}, reading.endColour});
        reading.marks += unit == u' ' || unit == u'\t' ? 'w' : 'd';
    };
    const auto lineBreak = [&](std::u16string_view written) {
        reading.drawn.push_back({0, std::u16string(written), reading.endColour});
        reading.marks += 'b';
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const char16_t unit = text[at];
        const std::u16string_view rest = text.substr(at + 1);
        if (unit == u'\r' && !rest.empty() && rest[0] == u'\n') {
            lineBreak(u"\r\n");
            at += 2;
        } else if (unit == u'\r' || unit == u'\n') {
            lineBreak(text.substr(at, 1));
            at += 1;
        } else if (unit != u'|' || barsDrawn) {
            draw(unit);
            at += 1;
        } else if (rest.empty()) {
            at += 1;
        } else if (rest[0] == u'c' || rest[0] == u'C') {
            const std::u16string_view digits = rest.substr(1, 8);
            bool allHex = digits.size() == 8;
            unsigned value = 0;
            for (char16_t digit : digits) {
                allHex = allHex && plainHexValue(digit) >= 0;
                value = value * 16 + static_cast<unsigned>(plainHexValue(digit) & 15);
            }
            if (allHex) {
                reading.endColour = markup::Argb{
                    static_cast<std::uint8_t>(value >> 24),
                    {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value)}};
                ++reading.codes;
                reading.marks += 'c';
                at += 10;
            } else if (plainCharacterCount(rest.substr(1, 16)) < 8) {
                // 16 units always hold 8 characters, so the count needs no more.
                barsDrawn = true;
                at += 1;
            } else {
                draw(u'|');
                at += 1;
            }
        } else if (rest[0] == u'r' || rest[0] == u'R') {
            reading.endColour.reset();
            ++reading.resets;
            reading.marks += 'r';
            at += 2;
        } else if (rest[0] == u'n' || rest[0] == u'N') {
            lineBreak(text.substr(at, 2));
            at += 2;
        } else {
            draw(u'|');
            at += 1;
        }
    }
    return reading;
}

}  // namespace test_support
