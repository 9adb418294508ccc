// Chat lines: a coloured text cut into lines that each fit a chat line's byte limit and draw on
// their own as their part of the whole text draws. A line starts with the code of the colour in
// force there, is cut only between grapheme clusters, never inside a code, and breaks after a
// space where one fits.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

// The chat limits a text is cut for, in UTF-8 bytes of one line.
struct ChatLimit {
    std::u16string_view name;
    std::size_t bytes;
    // Where the figure comes from; empty when nobody has traced it.
    std::u16string_view source;
};

inline constexpr std::array<ChatLimit, 3> kChatLimits{{
    // A lobby sender over it is kicked.
    {u"lobby chat", 254, u"the public gowarcraft3 library, network/lobby/lobby.go"},
    // 224 bytes with the terminating NUL.
    {u"Battle.net chat", 223, u"the public protocol documentation of packet 0x0E"},
    {u"chat line", 127, u""},
}};

struct ChatLines {
    std::vector<std::u16string> lines;
    // Why the text cannot be cut into lines of the size asked for; empty when it can.
    std::string problem;
};

// Cuts game markup into lines of at most `maxBytes` UTF-8 bytes. Drawn text is kept whole: a
// line ends after the last space (or line break) that fits, and only a word longer than a line
// is cut between clusters. The markup after a line's last drawn character belongs to no line:
// the next line opens with the colour in force at its first character. A text that draws
// nothing gives no lines. Fails when a grapheme cluster with the code before it is longer than
// `maxBytes`, or where a cut would change how the text around it is drawn (a bar that the whole
// text draws as a bar but a line of its own would read as markup) at every place that fits.
ChatLines splitIntoLines(std::u16string_view markup, std::size_t maxBytes);

// True when a grapheme cluster may end between the code points `before` and `after`, leaving out
// the pairing of regional indicators, which needs the count before them: no break before a
// combining mark, variation selector, emoji modifier, tag or joiner, and none after a zero width
// joiner. The common combining blocks, not the whole of the Unicode tables.
bool clusterBreakBetween(char32_t before, char32_t after);

}  // namespace markup
