// Where a long text is cut for landing in a text box a part at a time: right after a break, never
// inside a CR LF, about the size asked; and not at all when a line is longer than a block, where
// each append would set the whole text again.
#include "toolkit/TextLanding.h"
#include "toolkit/TextLines.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <vector>

namespace {

struct CutCase {
    const char* name;
    QString text;
    qsizetype about;
    std::vector<qsizetype> cuts;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class LandingCuts : public testing::TestWithParam<CutCase> {};

TEST_P(LandingCuts, EndEachPartRightAfterABreak) {
    const CutCase& c = GetParam();
    EXPECT_EQ(tk::landingCuts(c.text, c.about), c.cuts);
}

const QString kBlockLine(tk::TextLines::kMaxBlockLength, u'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, LandingCuts,
    testing::Values(
        CutCase{"Empty", QString(), 4, {0}}, CutCase{"NoBreak", QStringLiteral("abcdef"), 2, {6}},
        CutCase{"LinesOfLf", QStringLiteral("ab\ncd\nef"), 3, {3, 6, 8}},
        CutCase{"PartsGrowToTheNextBreak", QStringLiteral("a\nb\ncdef\ng"), 3, {4, 9, 10}},
        CutCase{"CrLfIsNeverParted", QStringLiteral("a\r\nb"), 2, {3, 4}},
        CutCase{"LoneCrEndsALine", QStringLiteral("a\rb\rc"), 2, {2, 4, 5}},
        CutCase{"ParagraphSeparatorEndsALine", QStringLiteral("a\u2029b"), 1, {2, 3}},
        CutCase{"ABreakAtTheEndMakesNoEmptyPart", QStringLiteral("ab\ncd\n"), 1, {3, 6}},
        CutCase{"ALineOfABlockIsCut", kBlockLine + u'\n' + u'b', 1, {65537, 65538}},
        CutCase{"ALongerLineInTheMiddleKeepsTheTextWhole",
                QStringLiteral("a\n") + kBlockLine + u'a' + QStringLiteral("\nb"),
                1,
                {65541}},
        CutCase{"ALongerLastLineKeepsTheTextWhole",
                QStringLiteral("a\n") + kBlockLine + u'a',
                1,
                {65539}}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

}  // namespace
