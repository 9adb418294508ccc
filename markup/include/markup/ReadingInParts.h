// A long text read as it comes, a part at a time, wherever the parts are cut: game markup or
// HTML font tags, drawn as a reading of the whole text draws it, holding only the few units
// whose reading waits on what follows, and the colour or the tags in force.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "markup/Characters.h"
#include "markup/Reader.h"

namespace markup {

class ReadingInParts {
public:
    explicit ReadingInParts(MarkupKind kind) : kind_(kind) {}

    // How far the reading of a code, a tag or a break may look past where it starts: the units
    // this close to the end of what has come wait for the next part.
    static constexpr std::size_t kLookAheadUnits = 32;

    // Takes the next part of the text and hands to visit(const DrawnPiece&, std::u16string_view)
    // the pieces that are settled, each with the text it indexes. A run of text may come as
    // several pieces in one colour; no piece splits a surrogate pair.
    template <class Visitor>
    void take(std::u16string_view part, Visitor&& visit) {
        unread_.append(part);
        read(false, visit);
    }

    // Reads what is left as the end of the text.
    template <class Visitor>
    void finish(Visitor&& visit) {
        read(true, visit);
    }

private:
    MarkupKind kind_;
    // The text that has come and is not read yet.
    std::u16string unread_;
    detail::PartReading state_;

    template <class Visitor>
    void read(bool last, Visitor& visit) {
        std::u16string_view text = unread_;
        if (!last) {
            if (text.size() <= kLookAheadUnits) {
                return;
            }
            // A high surrogate at the end may pair with the first unit of the next part.
            if (isHighSurrogate(text.back())) {
                text.remove_suffix(1);
            }
            state_.stopFrom = unread_.size() - kLookAheadUnits;
        } else {
            state_.stopFrom = std::u16string_view::npos;
        }
        const auto withText = [&](const DrawnPiece& piece) { visit(piece, text); };
        if (kind_ == MarkupKind::Html) {
            detail::readHtmlPiecesPart(text, state_, detail::sinkOf(withText));
        } else {
            detail::readPiecesPart(text, state_, detail::sinkOf(withText));
        }
        unread_.erase(0, state_.stoppedAt);
    }
};

}  // namespace markup
