// The builders against the gradient written the plainest way: one pass after the other, rounding
// with std::nearbyint and hex digits from a format of their own. Random inputs reach the
// builders' block paths: long plain texts, steady and changing colours, passes out of range,
// zero indices, surrogates and owner lengths that differ from the text. The builds written into
// storage of their own length write the same.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"
#include "markup/RandomDraws.h"

namespace test_support {
namespace {

using namespace markup;
// The window's builders are the reference these tests hold markup's plans to.
using mainwindow::core::builtIT;
using mainwindow::core::builtIThtml;
using mainwindow::core::WindowBuild;

std::u16string modelPair(long index) {
    constexpr std::u16string_view hex = u"0123456789ABCDEF";
    if (index == 0) {
        return u"";
    }
    const long byte = index - 1;
    return {hex[static_cast<std::size_t>(byte / 16)], hex[static_cast<std::size_t>(byte % 16)]};
}

bool inTable(long index) {
    return index >= 0 && index <= 256;
}

struct ModelCall {
    std::u16string text;
    StoredRgb params;
    StoredRgb start;
    StoredRgb end;
    std::int16_t trans;
    std::int64_t length;
};

std::u16string modelGradient(const ModelCall& call, bool game) {
    if (call.length == 0) {
        return u"";
    }
    const auto n = static_cast<double>(call.length);
    const double redStep = (call.end.red - call.start.red) / n;
    const double greenStep = (call.end.green - call.start.green) / n;
    const double blueStep = (call.end.blue - call.start.blue) / n;
    std::vector<std::u16string_view> characters;
    const std::u16string_view text = call.text;
    for (std::size_t at = 0; at < text.size(); at += characterUnits(text, at)) {
        characters.push_back(text.substr(at, characterUnits(text, at)));
    }
    std::u16string markup;
    for (std::int64_t i = 0; i < call.length; ++i) {
        const auto pass = static_cast<double>(i);
        const auto red = static_cast<long>(std::nearbyint(call.params.red + redStep * pass));
        const auto green = static_cast<long>(std::nearbyint(call.params.green + greenStep * pass));
        const auto blue = static_cast<long>(std::nearbyint(call.params.blue + blueStep * pass));
        if ((game && !inTable(call.trans)) || !inTable(red) || !inTable(green) || !inTable(blue)) {
            continue;
        }
        const std::u16string colour = modelPair(red) + modelPair(green) + modelPair(blue);
        const std::u16string character(
            static_cast<std::size_t>(i) < characters.size() ? characters[i] : u"");
        markup += game ? u"|c" + modelPair(call.trans) + colour + character + u"|r"
                       : u"<font color='#" + colour + u"'>" + character + u"</font>";
    }
    return markup;
}

class RandomCalls : public test_support::RandomDraws {
public:
    using RandomDraws::RandomDraws;

    ModelCall next() {
        ModelCall call;
        call.text = text();
        call.start = colour();
        call.end = endFrom(call.start);
        call.params = chance(0.8) ? call.start : StoredRgb{around(), around(), around()};
        call.trans = chance(0.85) ? between(1, 256) : pick<std::int16_t>({0, -1, 257, 300});
        const std::int64_t characters = characterCount(call.text);
        call.length =
            chance(0.85) ? characters : std::max<std::int64_t>(0, characters + between(-80, 80));
        return call;
    }

private:
    std::u16string text() {
        const std::int16_t size = pick<std::int16_t>({0, 1, 5, 63, 64, 65, 200, 1500});
        const double special = pick<double>({0.0, 0.002, 0.05});
        std::u16string text;
        for (int count = 0; count < size; ++count) {
            if (!chance(special)) {
                text += static_cast<char16_t>(u'a' + between(0, 25));
                continue;
            }
            text += pick<std::u16string_view>(
                {u"\r\n", u"\U0001F600", u"\xD800", u"\xDC00", u"|", u"<", u"&"});
        }
        return text;
    }

    StoredRgb colour() { return {between(1, 256), between(1, 256), between(1, 256)}; }

    // Equal (one colour throughout), close (long runs of one colour) or anywhere.
    StoredRgb endFrom(const StoredRgb& start) {
        switch (between(0, 2)) {
            case 0:
                return start;
            case 1:
                return {near(start.red), near(start.green), near(start.blue)};
            default:
                return colour();
        }
    }

    std::int16_t near(std::int16_t value) {
        return static_cast<std::int16_t>(std::clamp(value + between(-3, 3), 1, 256));
    }
    std::int16_t around() { return between(-30, 286); }
};

std::u16string builtInto(CodeForm form, const FakeOwner& owner, const ModelCall& call) {
    const StoredRgb& p = call.params;
    const WindowBuild build(form, owner, call.text, p.red, p.blue, p.green, call.trans);
    std::u16string storage(build.size(), u'#');
    build.writeTo(storage);
    return storage;
}

void expectTheModel(const ModelCall& call) {
    FakeOwner owner = FakeOwner::holding(kGradientsOnCaption, call.text, call.start, call.end);
    owner.length = call.length;
    const StoredRgb& p = call.params;
    const std::u16string game = modelGradient(call, true);
    const std::u16string html = modelGradient(call, false);
    ASSERT_EQ(builtIT(owner, call.text, p.red, p.blue, p.green, call.trans), game);
    ASSERT_EQ(builtIThtml(owner, call.text, p.red, p.blue, p.green, call.trans), html);
    ASSERT_EQ(builtInto(CodeForm::Classic, owner, call), game);
    ASSERT_EQ(builtInto(CodeForm::Html, owner, call), html);
}

TEST(GradientModel, BothBuildersMatchThePlainPassLoop) {
    RandomCalls calls(7);
    for (int round = 0; round < 400; ++round) {
        const ModelCall call = calls.next();
        SCOPED_TRACE(::testing::Message() << "round " << round << ", " << call.text.size()
                                          << " code units, length " << call.length);
        expectTheModel(call);
    }
}

// Long texts, where a colour holds for thousands of characters and its end is searched for far
// ahead: slow and fast gradients, a channel coming into range late and one leaving it early.
TEST(GradientModel, LongTextsMatchThePlainPassLoop) {
    std::u16string text;
    for (int k = 0; k < 300'000; ++k) {
        text += k % 9973 == 0 ? u'\r' : static_cast<char16_t>(u'a' + k % 26);
    }
    const auto length = characterCount(text);
    const ModelCall calls[] = {
        {text, {1, 1, 1}, {1, 1, 1}, {256, 128, 1}, 256, length},
        {text, {256, 2, 100}, {256, 2, 100}, {255, 3, 99}, 200, length},
        {text, {-20, 1, 250}, {1, 1, 250}, {256, 256, 1}, 1, length},
        {text, {1, 30, 1}, {1, 1, 1}, {256, 256, 256}, 256, length + 5000},
        {text, {1, 1, 1}, {1, 1, 1}, {256, 256, 256}, 256, length / 3},
    };
    for (const ModelCall& call : calls) {
        SCOPED_TRACE(::testing::Message() << "from " << call.params.red << " " << call.params.green
                                          << " " << call.params.blue << ", length " << call.length);
        expectTheModel(call);
    }
}

// A length whose build no size_t can hold builds nothing, found without going through its
// passes one by one.
TEST(GradientModel, ALengthBeyondAnyStringBuildsNothing) {
    const std::u16string text = u"Tintwright";
    FakeOwner owner = FakeOwner::holding(kGradientsOnCaption, text, {1, 1, 1}, {256, 256, 256});
    owner.length = std::int64_t{1} << 61;
    EXPECT_EQ(builtIT(owner, text, 1, 1, 1, 256), u"");
    EXPECT_EQ(builtIThtml(owner, text, 1, 1, 1, 256), u"");
    EXPECT_EQ(WindowBuild(CodeForm::Classic, owner, text, 1, 1, 1, 256).size(), 0u);
}

// A build written into storage of any other length leaves it as it was.
TEST(GradientModel, ABuildWritesOnlyIntoStorageOfItsLength) {
    const std::u16string text = u"Tintwright";
    const FakeOwner owner =
        FakeOwner::holding(kGradientsOnCaption, text, {1, 1, 1}, {256, 256, 256});
    const WindowBuild build(CodeForm::Classic, owner, text, 1, 1, 1, 256);
    ASSERT_EQ(build.size(), 130u);
    std::u16string storage(build.size() - 1, u'#');
    build.writeTo(storage);
    EXPECT_EQ(storage, std::u16string(build.size() - 1, u'#'));
}

}  // namespace
}  // namespace test_support
