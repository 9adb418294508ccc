// Splitting a stream of bytes into lines for --per-line, a chunk at a time so that a large input
// never has to be held whole: each line comes with the break that ended it ("\r\n", "\n" or "\r",
// kept as written; empty for a last line without one) and the offset of its first byte.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

struct Line {
    std::string_view text;
    std::string_view lineBreak;
    std::size_t offset;
};

class LineSplitter {
public:
    // Calls visit(const Line&) for every line that `chunk` completes. A line that the chunk leaves
    // open (also a final "\r" that a "\n" in the next chunk may join) waits for more.
    template <class Visitor>
    void push(std::string_view chunk, Visitor&& visit);

    // Calls visit for the line left open at the end of the input, if there is one.
    template <class Visitor>
    void finish(Visitor&& visit);

    // The bytes of the line left open so far.
    std::size_t openBytes() const { return pending_.size(); }

private:
    // The open line: its bytes from earlier chunks, where it starts, and whether a CR ended the
    // last chunk (a break of its own, or the first half of CR LF).
    std::string pending_;
    std::size_t pendingOffset_ = 0;
    bool open_ = false;
    bool heldCr_ = false;
    std::size_t consumed_ = 0;

    // The position of the first `byte` from `from` on; the size of `chunk` when there is none.
    static std::size_t find(std::string_view chunk, std::size_t from, char byte) {
#if defined(__SSE2__)
        // A line of a list is short: the next 32 bytes are compared inline, which saves the
        // library call's own setup for each line.
        if (chunk.size() - from >= 32) {
            const __m128i wanted = _mm_set1_epi8(byte);
            const char* const at = chunk.data() + from;
            const auto matches = [&](std::size_t offset) {
                const __m128i block =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset));
                return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)));
            };
            const std::uint32_t found = matches(0) | matches(16) << 16;
            if (found != 0) {
                return from + static_cast<std::size_t>(std::countr_zero(found));
            }
            from += 32;
        }
#endif
        const void* found = std::memchr(chunk.data() + from, byte, chunk.size() - from);
        return found == nullptr
                   ? chunk.size()
                   : static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
    }

    template <class Visitor>
    void closePending(std::string_view lineBreak, Visitor& visit) {
        visit(Line{pending_, lineBreak, pendingOffset_});
        pending_.clear();
        open_ = false;
        heldCr_ = false;
    }
};

template <class Visitor>
void LineSplitter::push(std::string_view chunk, Visitor&& visit) {
    if (chunk.empty()) {
        return;
    }
    const std::size_t chunkOffset = consumed_;
    consumed_ += chunk.size();
    std::size_t begin = 0;
    if (heldCr_) {
        const bool crlf = chunk.front() == '\n';
        closePending(crlf ? "\r\n" : "\r", visit);
        begin = crlf ? 1 : 0;
    }
    // The next LF and the next CR are each looked for again only once a line has passed them:
    // most inputs have one kind of break only, and looking for the other from every line would
    // read the rest of the chunk again each time.
    std::size_t nextLf = find(chunk, begin, '\n');
    std::size_t nextCr = find(chunk, begin, '\r');
    for (;;) {
        if (nextLf < begin) {
            nextLf = find(chunk, begin, '\n');
        }
        if (nextCr < begin) {
            nextCr = find(chunk, begin, '\r');
        }
        const std::size_t found = std::min(nextLf, nextCr);
        if (found == chunk.size()) {
            break;
        }
        const std::string_view text = chunk.substr(begin, found - begin);
        if (chunk[found] == '\r' && found + 1 == chunk.size()) {
            if (!open_) {
                open_ = true;
                pendingOffset_ = chunkOffset + begin;
            }
            pending_.append(text);
            heldCr_ = true;
            return;
        }
        const bool crlf = chunk[found] == '\r' && chunk[found + 1] == '\n';
        const std::string_view lineBreak = crlf ? "\r\n" : chunk.substr(found, 1);
        if (open_) {
            pending_.append(text);
            closePending(lineBreak, visit);
        } else {
            visit(Line{text, lineBreak, chunkOffset + begin});
        }
        begin = found + lineBreak.size();
    }
    if (begin < chunk.size()) {
        if (!open_) {
            open_ = true;
            pendingOffset_ = chunkOffset + begin;
        }
        pending_.append(chunk.substr(begin));
    }
}

template <class Visitor>
void LineSplitter::finish(Visitor&& visit) {
    if (open_) {
        closePending(heldCr_ ? "\r" : "", visit);
    }
}

}  // namespace cli
