// Random texts for the reading and compact tests, made of the pieces that steer the reading:
// markup letters, hex digits and not, every line break, bars, whole and broken codes,
// whitespace, surrogates and NUL.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace test_support {

inline constexpr std::u16string_view kMarkupPieces[] = {
    u"|",      u"|",      u"c",          u"C",          u"r",          u"R",
    u"n",      u"N",      u"F",          u"0",          u"a",          u"g",
    u" ",      u"\t",     u"\r",         u"\n",         u"\r\n",       u"\U0001F600",
    u"\xD800", u"\xDC00", {u"\0", 1},    u"|cFF00ff00", u"|cFF00FF00", u"|c80FF0000",
    u"|r",     u"|n",     u"|c12345678", u"|c1234567",  u"|cFFFFFFF",  u"|cFF00FF0g",
    u"||",
};

inline std::u16string randomMarkupText(std::mt19937& random, std::size_t maxPieces) {
    std::uniform_int_distribution<std::size_t> length(0, maxPieces);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kMarkupPieces) - 1);
    std::u16string text;
    for (std::size_t count = length(random); count > 0; --count) {
        text += kMarkupPieces[piece(random)];
    }
    return text;
}

}  // namespace test_support
