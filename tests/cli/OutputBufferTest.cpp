// The output gathered in place before it is written.
#include <gtest/gtest.h>

#include <string>

#include "cli/OutputBuffer.h"
#include "cli/Utf8.h"

namespace {

// Output gathered in place: room that is not committed adds nothing, and growing keeps what is
// there.
TEST(OutputBufferTest, KeepsItsBytesAsItGrows) {
    cli::OutputBuffer out;
    out.append("ab");
    char* const to = out.room(3);
    to[0] = 'c';
    out.commit(to + 1);
    out.room(100);
    EXPECT_EQ(out.view(), "abc");
    std::string expected = "abc";
    for (int k = 0; k < 1000; ++k) {
        const std::u16string piece =
            u"x\u00E9" + std::u16string(static_cast<std::size_t>(k % 7), u'y');
        cli::appendUtf8(piece, out);
        expected += "x\xC3\xA9" + std::string(static_cast<std::size_t>(k % 7), 'y');
    }
    EXPECT_EQ(out.view(), expected);
    out.clear();
    EXPECT_TRUE(out.empty());
}

}  // namespace
