// Reading, stripping and compacting game markup against a plain copy of a string of the same
// size, in the same run. Inputs: the gradient and the solid output of a 1M-character text
// (13M and 1M code units) and a 13M-unit text typed with a code in every line. Items and bytes
// count input code units, so every rate compares directly with the copy's.
#include <benchmark/benchmark.h>

#include "support/BenchOwner.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "mainwindow/core/WindowBuilders.h"
#include "markup/Characters.h"
#include "markup/Reader.h"
#include "markup/Writers.h"

namespace {

using test_support::BenchOwner;

// The result has exactly the requested number of code units, so its last line may be cut short.
// For 1,000,000 units the 37-unit line fits 27,027 times (999,999 units) and the final pass adds
// only its first letter.
std::u16string textOf(std::size_t characters) {
    constexpr std::u16string_view line = u"Tintwright colours every character.\r\n";
    std::u16string text;
    text.reserve(characters);
    while (text.size() < characters) {
        // substr clamps its count to the line's length, so whole lines are appended until less
        // than one line is left to fill.
        text += line.substr(0, characters - text.size());
    }
    return text;
}

// A new value needs its own static and case in input(), and a BENCHMARK_CAPTURE line to be
// measured.
enum class Input { Gradient, Solid, Typed, GradientHtml };

// Built once per input and kept, so that every benchmark of one input reads the same text.
const std::u16string& input(Input which) {
    // The first call builds all five strings, whichever input it asks for. Each benchmark calls
    // input() before its timed loop, so that cost stays out of the measurements. text must stay
    // first, because the builds below read it while they are initialised.
    static const std::u16string text = textOf(1'000'000);
    static const std::u16string gradient =
        mainwindow::core::builtIT(BenchOwner(true, text), text, 1, 1, 1, 256);
    static const std::u16string solid =
        mainwindow::core::builtIT(BenchOwner(false, text), text, 1, 1, 1, 256);
    static const std::u16string gradientHtml =
        mainwindow::core::builtIThtml(BenchOwner(true, text), text, 1, 1, 1, 256);
    static const std::u16string typed = [] {
        constexpr std::u16string_view line = u"|cFFFFCC00Gold|r and plain text on a line|n";
        std::u16string built;
        built.reserve(13'000'000);
        // Only whole lines are added, so no colour code is cut in half. At 43 units a line,
        // 302,325 lines fit and the string ends at 12,999,975 units, just under the reserved size.
        while (built.size() + line.size() <= 13'000'000) {
            built += line;
        }
        return built;
    }();
    switch (which) {
        case Input::Gradient:
            return gradient;
        case Input::Solid:
            return solid;
        case Input::Typed:
            return typed;
        case Input::GradientHtml:
            return gradientHtml;
    }
    // Reached only for a value outside the enumerators. With no default case above, compilers can
    // still warn when a new enumerator is not handled.
    return text;
}

// Call this after the timed loop, when state.iterations() holds the finished count. The factor 2
// is the size of a UTF-16 code unit in bytes: 100 iterations over 1,000,000 units report
// 100,000,000 items and 200,000,000 bytes.
void report(benchmark::State& state, std::size_t units) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(units));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(units) * 2);
    state.counters["input_units"] = static_cast<double>(units);
}

void BM_Copy(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        // The copy is constructed and destroyed inside the loop, so its allocation and release are
        // timed, as they are for the benchmarks that return a fresh string.
        std::u16string copy(source);
        // Exposing the pointer and then clobbering memory makes the compiler treat the buffer's
        // contents as read, so it cannot drop the writes as unused.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    report(state, source.size());
}

void BM_ReadGameMarkup(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        markup::GameReading reading = markup::readGameMarkup(source);
        benchmark::DoNotOptimize(reading.pieces.data());
        benchmark::ClobberMemory();
    }
    report(state, source.size());
}

// Reading again into the same GameReading, as a live preview does.
void BM_ReadGameMarkupAgain(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    // Declared outside the loop, so only the first iteration starts from an empty reading and
    // later ones can reuse storage it already holds.
    markup::GameReading reading;
    for (auto _ : state) {
        markup::readGameMarkup(source, reading);
        benchmark::DoNotOptimize(reading.pieces.data());
        benchmark::ClobberMemory();
    }
    report(state, source.size());
}

// The visitor form, counting drawn units: the reading without a vector of pieces.
void BM_ForEachDrawnPiece(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        std::size_t drawn = 0;
        const markup::ReadingTotals totals = markup::forEachDrawnPiece(
            source, [&](const markup::DrawnPiece& piece) { drawn += piece.length; });
        // Both results are plain values with no buffer behind them, so keeping them alive is
        // enough and no memory clobber follows.
        benchmark::DoNotOptimize(drawn);
        benchmark::DoNotOptimize(totals.codes);
    }
    report(state, source.size());
}

// A visitor that uses each piece's colour, as the terminal preview and the listing do.
void BM_ForEachDrawnPieceColours(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        std::uint32_t mixed = 0;
        const markup::ReadingTotals totals =
            markup::forEachDrawnPiece(source, [&](const markup::DrawnPiece& piece) {
                // The sum and XOR mean nothing in themselves; they make the result depend on each
                // piece's length and colour, so that work cannot be removed. Unsigned arithmetic
                // may wrap here without harm.
                mixed += static_cast<std::uint32_t>(piece.length);
                if (piece.colour) {
                    mixed ^= piece.colour->rgb.red + piece.colour->alpha;
                }
            });
        benchmark::DoNotOptimize(mixed);
        benchmark::DoNotOptimize(totals.codes);
    }
    report(state, source.size());
}

void BM_StripMarkup(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        std::u16string stripped = markup::stripMarkup(source);
        benchmark::DoNotOptimize(stripped.data());
        benchmark::ClobberMemory();
    }
    report(state, source.size());
}

void BM_CompactMarkup(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    // Kept outside the loop so the last iteration's size is still there for the counter. The rates
    // count input units, so compact_units is what shows how far the markup shrank.
    std::size_t compactUnits = 0;
    for (auto _ : state) {
        std::u16string compact = markup::compactMarkup(source);
        compactUnits = compact.size();
        benchmark::DoNotOptimize(compact.data());
        benchmark::ClobberMemory();
    }
    report(state, source.size());
    state.counters["compact_units"] = static_cast<double>(compactUnits);
}

void BM_Utf8Bytes(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        benchmark::DoNotOptimize(markup::utf8Bytes(source));
    }
    report(state, source.size());
}

void BM_ReadHtmlFontTags(benchmark::State& state, Input which) {
    const std::u16string& source = input(which);
    for (auto _ : state) {
        markup::GameReading reading = markup::readHtmlFontTags(source);
        benchmark::DoNotOptimize(reading.pieces.data());
        benchmark::ClobberMemory();
    }
    report(state, source.size());
}

// The last line has no semicolon because each use supplies it. The capture name becomes part of
// the benchmark's name, as in BM_Copy/Solid1M, which is what a filter on the command line matches.
#define TINTWRIGHT_INPUTS(bench)                                                          \
    BENCHMARK_CAPTURE(bench, Gradient1M, Input::Gradient)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bench, Solid1M, Input::Solid)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(bench, Typed13M, Input::Typed)->Unit(benchmark::kMillisecond)

TINTWRIGHT_INPUTS(BM_Copy);
TINTWRIGHT_INPUTS(BM_ReadGameMarkup);
TINTWRIGHT_INPUTS(BM_ReadGameMarkupAgain);
TINTWRIGHT_INPUTS(BM_ForEachDrawnPiece);
TINTWRIGHT_INPUTS(BM_ForEachDrawnPieceColours);
TINTWRIGHT_INPUTS(BM_StripMarkup);
TINTWRIGHT_INPUTS(BM_CompactMarkup);
TINTWRIGHT_INPUTS(BM_Utf8Bytes);
// The HTML input stays out of the macro because only the font tag reader takes it; this copy of
// the same string is that reader's baseline.
BENCHMARK_CAPTURE(BM_Copy, GradientHtml1M, Input::GradientHtml)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHtmlFontTags, GradientHtml1M, Input::GradientHtml)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
