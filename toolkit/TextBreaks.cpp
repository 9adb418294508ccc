#include "toolkit/TextBreaks.h"

#include <algorithm>

namespace tk {

namespace {

constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;

bool partsSurrogatePair(QStringView text, qsizetype at) {
    return text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// A cut here would part a surrogate pair or put a combining mark at the start of a piece, where
// it would be drawn on its own.
bool partsCharacter(QStringView text, qsizetype at) {
    return partsSurrogatePair(text, at) || text[at].isMark();
}

// The cut looks back from the limit no further than an eighth of a piece, for a space and then
// for a place between two characters, so every piece but a line's last is nearly full and
// cutting a line costs the same whatever it holds. Only a run of combining marks longer than
// that, which draws as no script does, is cut between two of its marks.
qsizetype cutPlace(QStringView text, qsizetype start, qsizetype maxLength) {
    const qsizetype limit = start + maxLength;
    const qsizetype floor = limit - std::max<qsizetype>(1, maxLength / 8);
    for (qsizetype at = limit; at > floor; --at) {
        if (text[at - 1] == u' ' || text[at - 1] == u'\t') {
            return at;
        }
    }
    for (qsizetype at = limit; at > floor; --at) {
        if (!partsCharacter(text, at)) {
            return at;
        }
    }
    return partsSurrogatePair(text, limit) ? limit - 1 : limit;
}

void addLine(QStringView text, qsizetype start, qsizetype end, TextBreak before,
             qsizetype maxLength, std::vector<TextPiece>& pieces) {
    while (end - start > maxLength) {
        const qsizetype cut = cutPlace(text, start, maxLength);
        pieces.push_back({start, cut - start, before});
        before = TextBreak::Join;
        start = cut;
    }
    pieces.push_back({start, end - start, before});
}

// Every break character is either at most U+000D or at least U+2029, so runs of the text with
// neither are skipped a chunk at a time, in a loop of fixed length that the compiler vectorises.
// Subtracting 14 in 16 bits maps both ends of that range above 0x201A and the rest below.
qsizetype nextBreakCandidate(QStringView text, qsizetype from) {
    constexpr qsizetype kChunk = 64;
    constexpr char16_t kRest = 0x2029 - 14;
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    const auto candidate = [](char16_t u) { return static_cast<char16_t>(u - 14u) >= kRest; };
    qsizetype at = from;
    while (at + kChunk <= size) {
        unsigned hits = 0;
        for (qsizetype i = 0; i < kChunk; ++i) {
            hits |= candidate(units[at + i]) ? 1u : 0u;
        }
        if (hits != 0) {
            break;
        }
        at += kChunk;
    }
    while (at < size && !candidate(units[at])) {
        ++at;
    }
    return at;
}

}  // namespace

QStringView breakCharacters(TextBreak kind) {
    static constexpr char16_t frameStart[] = {kFrameStart, 0};
    static constexpr char16_t frameEnd[] = {kFrameEnd, 0};
    switch (kind) {
        case TextBreak::Join:
            return {};
        case TextBreak::CrLf:
            return u"\r\n";
        case TextBreak::Cr:
            return u"\r";
        case TextBreak::Lf:
            return u"\n";
        case TextBreak::ParagraphSeparator:
            return u"\u2029";
        case TextBreak::FrameStart:
            return frameStart;
        case TextBreak::FrameEnd:
            return frameEnd;
    }
    return {};
}

bool isBreakCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == 0x2029 || u == kFrameStart || u == kFrameEnd;
}

bool containsBreak(QStringView text) {
    return std::any_of(text.begin(), text.end(), isBreakCharacter);
}

std::vector<TextPiece> splitIntoPieces(QStringView text, qsizetype maxLength) {
    maxLength = std::max<qsizetype>(maxLength, 2);
    std::vector<TextPiece> pieces;
    pieces.reserve(static_cast<std::size_t>(text.size() / maxLength + 1));
    qsizetype lineStart = 0;
    TextBreak before = TextBreak::Join;
    for (qsizetype i = nextBreakCandidate(text, 0); i < text.size();
         i = nextBreakCandidate(text, i + 1)) {
        const QChar c = text[i];
        if (!isBreakCharacter(c)) {
            continue;
        }
        addLine(text, lineStart, i, before, maxLength, pieces);
        switch (c.unicode()) {
            case u'\r':
                if (i + 1 < text.size() && text[i + 1] == u'\n') {
                    before = TextBreak::CrLf;
                    ++i;
                } else {
                    before = TextBreak::Cr;
                }
                break;
            case u'\n':
                before = TextBreak::Lf;
                break;
            case 0x2029:
                before = TextBreak::ParagraphSeparator;
                break;
            case kFrameStart:
                before = TextBreak::FrameStart;
                break;
            default:
                before = TextBreak::FrameEnd;
                break;
        }
        lineStart = i + 1;
    }
    addLine(text, lineStart, text.size(), before, maxLength, pieces);
    return pieces;
}

QString documentText(QStringView text, const std::vector<TextPiece>& pieces) {
    QString document;
    document.reserve(text.size() + static_cast<qsizetype>(pieces.size()));
    qsizetype copied = 0;
    for (const TextPiece& piece : pieces) {
        if (piece.before == TextBreak::Join && piece.start > 0) {
            document += text.sliced(copied, piece.start - copied);
            document += QChar(QChar::ParagraphSeparator);
            copied = piece.start;
        }
    }
    document += text.sliced(copied);
    return document;
}

}  // namespace tk
