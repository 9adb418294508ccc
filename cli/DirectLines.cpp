#include "cli/DirectLines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "cli/Utf8.h"

namespace cli {

namespace {

// The characters that take no colour in the game (see markup::WriteOptions).
bool isWhitespace(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// The bytes of the UTF-8 sequence that `lead` starts, in input already checked to be UTF-8.
std::size_t sequenceBytes(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The lengths of a head and a closing in each form, known here so that each code is copied in
// pieces of a fixed size rather than by a call per piece; the constructor checks them.
constexpr std::size_t kClassicHead = 10;  // |cAARRGGBB
constexpr std::size_t kClassicClosing = 2;
constexpr std::size_t kHtmlHead = 22;  // <font color='#RRGGBB'>
constexpr std::size_t kHtmlClosing = 7;

}  // namespace

template <std::size_t kHead, std::size_t kClosing>
char* DirectLines::putCodes(char* to, const char* head, std::string_view line) const {
    // Locals, not members: a store through `to` may change any byte, members included, so the
    // compiler would read every member again for every character.
    std::array<char, kClosing> closing{};
    std::memcpy(closing.data(), closing_.data(), kClosing);
    const bool skipWhitespace = skipWhitespace_;
    const char* const bytes = line.data();
    const std::size_t size = line.size();
    for (std::size_t at = 0; at < size; head += kHead) {
        if (skipWhitespace && isWhitespace(bytes[at])) {
            *to++ = bytes[at++];
            continue;
        }
        std::memcpy(to, head, kHead);
        to += kHead;
        const std::size_t length = sequenceBytes(static_cast<unsigned char>(bytes[at]));
        if (length == 1) {
            *to++ = bytes[at];
        } else {
            for (std::size_t k = 0; k < length; ++k) {
                to[k] = bytes[at + k];
            }
            to += length;
        }
        at += length;
        std::memcpy(to, closing.data(), kClosing);
        to += kClosing;
    }
    return to;
}

DirectLines::DirectLines(markup::Gradient gradient, markup::CodeForm form, bool skipWhitespace)
    : gradient_(std::move(gradient)),
      form_(form),
      skipWhitespace_(skipWhitespace),
      alpha_(static_cast<std::int16_t>(gradient_.alpha + 1)),
      closing_(markup::codeClosingBytes(form)),
      kept_(kKeptLengths + 1) {
    const bool classic = form == markup::CodeForm::Classic;
    if (headsFor(1).stride != (classic ? kClassicHead : kHtmlHead) ||
        closing_.size() != (classic ? kClassicClosing : kHtmlClosing)) {
        throw std::logic_error("the code writer's heads changed length");
    }
}

DirectLines::Heads DirectLines::headsOf(std::size_t characters) const {
    Heads heads;
    for (const markup::PairColour& colour :
         markup::gradientColours(gradient_, static_cast<std::int64_t>(characters))) {
        const std::string head = markup::codeHeadBytes(form_, alpha_, colour);
        // Every colour of a gradient has both digits in each pair, so all heads are as long.
        heads.stride = head.size();
        heads.bytes.append(head);
    }
    return heads;
}

const DirectLines::Heads& DirectLines::headsFor(std::size_t characters) {
    if (characters > kKeptLengths) {
        longLine_ = headsOf(characters);
        return longLine_;
    }
    Heads& kept = kept_[characters];
    if (kept.bytes.empty()) {
        kept = headsOf(characters);
    }
    return kept;
}

void DirectLines::appendSolid(std::string_view line, std::string& out) {
    if (skipWhitespace_ && std::all_of(line.begin(), line.end(), isWhitespace)) {
        out.append(line);
        return;
    }
    out.append(headsFor(1).bytes);
    out.append(line);
    out.append(closing_);
}

std::optional<std::size_t> DirectLines::append(std::string_view line, std::string& out) {
    const Utf8Count count = countUtf8(line);
    if (count.invalidAt) {
        return count.invalidAt;
    }
    if (line.empty()) {
        return std::nullopt;
    }
    if (gradient_.stops.size() == 1) {
        appendSolid(line, out);
        return std::nullopt;
    }
    const Heads& heads = headsFor(count.characters);
    const std::size_t before = out.size();
    out.resize(before + count.characters * (heads.stride + closing_.size()) + line.size());
    char* const start = out.data() + before;
    char* const to = form_ == markup::CodeForm::Classic
                         ? putCodes<kClassicHead, kClassicClosing>(start, heads.bytes.data(), line)
                         : putCodes<kHtmlHead, kHtmlClosing>(start, heads.bytes.data(), line);
    out.resize(static_cast<std::size_t>(to - out.data()));
    return std::nullopt;
}

}  // namespace cli
