// Chat lines: a coloured text cut into lines that each fit a chat line's byte limit and draw on
// their own as their part of the whole text draws. A line starts with the code of the colour in
// force there, is cut only between grapheme clusters, never inside a code, and breaks after a
// space where one fits.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "markup/ByteBudget.h"

namespace markup {

// The chat limits a text is cut for, in UTF-8 bytes of one line.
struct ChatLimit {
    std::u16string_view name;
    std::size_t bytes;
    // Where the figure comes from; empty when nobody has traced it.
    std::u16string_view source;
};

// A lobby sender over it is kicked.
inline constexpr ChatLimit kLobbyChat{u"lobby chat", 254,
                                      u"the public gowarcraft3 library, network/lobby/lobby.go"};
inline constexpr ChatLimit kBattleNetChat{
    u"Battle.net chat", 223,
    u"224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E"};
inline constexpr ChatLimit kGameChatLine{u"chat line", 127, u""};
inline constexpr std::array<ChatLimit, 3> kChatLimits{kLobbyChat, kBattleNetChat, kGameChatLine};

struct ChatLines {
    std::vector<std::u16string> lines;
    // For each line, how many code points and line breaks the text draws up to its end.
    std::vector<std::size_t> drawnEnds;
    // Why the text cannot be cut into lines of the size asked for; empty when it can.
    std::string problem;
};

// Cuts game markup into lines of at most `maxBytes` UTF-8 bytes. Drawn text is kept whole: a
// line ends after the last space (or line break) that fits after a word, and only a word longer
// than a line is cut between clusters. The markup after a line's last drawn character belongs
// to no line, the next line opening with the colour in force at its first character, except
// where a drawn bar or a broken code near the end needs what follows to read as in the whole
// text: then the line ends with that markup, or with a reset, which draws nothing there. A text
// that draws nothing gives no lines. Fails when a grapheme cluster with the code before it is
// longer than `maxBytes`, or when no line that fits draws as its part of the text (a bar the
// whole text draws as a bar where everything after a broken code is drawn as it stands).
ChatLines splitIntoLines(std::u16string_view markup, std::size_t maxBytes);

// Cuts game markup into lines that end where `drawnEnds` says, as splitIntoLines counts, with
// no limit on their bytes: the lines of another form of the same drawn text, cut where that form
// was cut. Fails when an end is out of order, out of the text or does not end the text, or a
// line cannot draw as its part of the text.
ChatLines cutAtDrawn(std::u16string_view markup, std::span<const std::size_t> drawnEnds);

// Fitting per line: the text cut where its one-colour form is cut, which takes the fewest lines,
// and each line then written in the finest form that fits `maxBytes`, as fitText fits a whole
// text, or in one colour where the line of the one-colour form is the only one that fits.
struct FittedLines {
    // One fit per line: its markup and the form it took, bytesBefore the line's part of the text
    // as written.
    std::vector<TextFit> lines;
    std::string problem;
};
FittedLines fitLines(std::u16string_view markup, std::size_t maxBytes);

// True when a grapheme cluster may end between the code points `before` and `after`, leaving out
// the pairing of regional indicators, which needs the count before them: no break before a
// combining mark, variation selector, emoji modifier, tag or joiner, and none after a zero width
// joiner. The common combining blocks, not the whole of the Unicode tables.
bool clusterBreakBetween(char32_t before, char32_t after);

}  // namespace markup
