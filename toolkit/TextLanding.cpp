/*
 * Divides a text after line breaks into parts given by their end offsets, so that
 * TextLines::appendText can lay each in without setting the whole text again.
 */
#include "toolkit/TextLanding.h"

#include "toolkit/TextBreaks.h"
#include "toolkit/TextLines.h"

#include <algorithm>

namespace tk {

std::vector<qsizetype> landingCuts(QStringView text, qsizetype about) {
    about = std::max<qsizetype>(about, 1);
    std::vector<qsizetype> cuts;
    qsizetype lineStart = 0;
    qsizetype partStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreakCharacter(text[i])) {
            continue;
        }
        // Such a line makes appendText set everything again, so the cuts found so far are dropped
        // for one part.
        if (i - lineStart > TextLines::kMaxBlockLength) {
            return {text.size()};
        }
        const bool crLf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (crLf) {
            ++i;
        }
        lineStart = i + 1;
        // With about 5, "ab\ncd\nef" gives 6 and 8; a break ending the text adds no empty part.
        if (lineStart - partStart >= about && lineStart < text.size()) {
            cuts.push_back(lineStart);
            partStart = lineStart;
        }
    }
    if (text.size() - lineStart > TextLines::kMaxBlockLength) {
        return {text.size()};
    }
    cuts.push_back(text.size());
    return cuts;
}

}  // namespace tk
