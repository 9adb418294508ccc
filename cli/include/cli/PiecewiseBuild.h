// The build of one long text (a whole input, or a long line of --per-line) written a piece at a
// time: the text is held once, as the UTF-8 it came in, and each piece is written and handed on
// before the next is made, so that what a build takes beyond its text stays at a few pieces
// however long the text is. A code per character is written from the text's bytes by markup's
// slot writer, a run of one colour from one slot; the compact form of a piece goes through
// UTF-16 and the compact writer. Writes what colourText writes for the same request and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "cli/Colouring.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace cli {

class PiecewiseBuild {
public:
    // Small enough that a piece's plan and writing stay in the cache and in memory the allocator
    // hands out again (larger pieces each take fresh pages from the system).
    static constexpr std::size_t kPieceCharacters = 1024;

    // Every form, with or without a byte budget, is written in pieces; a request with --fit is
    // not taken, since --fit gives each form it tries a request of its own. A piece holds at least
    // `pieceCharacters` characters; a piece of the compact form of one colour, which reads the
    // markup the text holds, ends at the first place after them where it may.
    PiecewiseBuild(const ColouringRequest& request, const markup::Gradient& gradient,
                   std::size_t pieceCharacters = kPieceCharacters);

    // Takes each piece of the output in order; false stops the build.
    using Sink = std::function<bool(std::string_view)>;

    // Hands the build of `text` (UTF-8, already checked) to `sink` a piece at a time. Under a
    // byte budget the build is measured first, stopping as soon as it is over, and nothing is
    // handed on when it is. Returns why the build is over the budget; empty when it is not.
    std::string write(std::string_view text, const Sink& sink) const;

private:
    const ColouringRequest& request_;
    const markup::Gradient& gradient_;
    std::size_t pieceCharacters_;
    markup::CodeForm form_;

    // Hands the whole build to `sink`; false when the sink stopped it.
    bool build(std::string_view text, const Sink& sink) const;
    template <class Shape, bool kSkipWhitespace>
    bool buildCodes(std::string_view text, std::int64_t characters, const Sink& sink) const;
    bool buildSolid(std::string_view text, const Sink& sink) const;
    bool buildCompactSolid(std::string_view text, const Sink& sink) const;
    markup::CompactPieces::Put compactPut(std::string& bytes, bool& going, const Sink& sink) const;
    // The byte after the last of the piece that starts at `begin`.
    std::size_t pieceEnd(std::string_view text, std::size_t begin) const;
};

}  // namespace cli
