// The compact form's length counted, and the form written within a budget, a piece at a time,
// against the compact form written whole, over random markup texts cut into pieces of every
// size, and their stop once over the limit.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "RandomMarkupText.h"
#include "markup/Characters.h"
#include "markup/Writers.h"

namespace markup {
namespace {

TEST(CompactLengthTest, CountsTheBytesOfTheWholeCompactForm) {
    std::mt19937 random(23);
    for (int k = 0; k < 300; ++k) {
        const std::u16string text = test_support::randomMarkupText(random, 60);
        for (const int tolerance : {0, 9, 256}) {
            const std::size_t whole = utf8Bytes(compactMarkup(text, tolerance));
            for (const std::size_t pieceUnits : {std::size_t{1}, std::size_t{5}, std::size_t{64}}) {
                ASSERT_EQ(
                    compactMarkupBytes(text, tolerance, static_cast<std::size_t>(-1), pieceUnits),
                    whole)
                    << "text " << k << ", tolerance " << tolerance << ", pieces of " << pieceUnits;
            }
            // Written within a budget: the whole compact form at or under it, nothing over it.
            for (const std::size_t budget : {whole, whole / 2, whole - 1}) {
                const auto within = compactMarkupWithin(text, tolerance, budget, 5);
                if (whole <= budget) {
                    ASSERT_TRUE(within.has_value()) << "text " << k << ", budget " << budget;
                    ASSERT_EQ(*within, compactMarkup(text, tolerance)) << "text " << k;
                } else {
                    ASSERT_FALSE(within.has_value()) << "text " << k << ", budget " << budget;
                }
            }
            // Over the limit the count may stop early, but stays over it; within, it is exact.
            for (const std::size_t limit : {std::size_t{0}, whole / 2, whole - 1, whole}) {
                const std::size_t counted = compactMarkupBytes(text, tolerance, limit, 5);
                if (whole > limit) {
                    ASSERT_GT(counted, limit) << "text " << k << ", limit " << limit;
                } else {
                    ASSERT_EQ(counted, whole) << "text " << k << ", limit " << limit;
                }
            }
        }
    }
}

}  // namespace
}  // namespace markup
