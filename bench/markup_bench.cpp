// Throughput of the game markup builder, solid and gradient, against a plain copy of as many code
// units as the gradient build writes, and of multi-stop gradient plans written in the classic and
// the compact form, and of Fit against one build of the form it takes. Items and bytes count
// output code units (Fit's: its input's), so the rates compare directly.
#include <benchmark/benchmark.h>

#include "support/BenchOwner.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "mainwindow/core/WindowBuilders.h"
#include "markup/ByteBudget.h"
#include "markup/Characters.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"
#include "support/BenchText.h"

namespace {

using test_support::BenchOwner;

using test_support::textOf;

void reportOutput(benchmark::State& state, std::size_t outputUnits) {
    const auto units = static_cast<std::int64_t>(outputUnits);
    state.SetItemsProcessed(state.iterations() * units);
    state.SetBytesProcessed(state.iterations() * units *
                            static_cast<std::int64_t>(sizeof(char16_t)));
    state.counters["output_units"] = static_cast<double>(units);
}

void build(benchmark::State& state, bool gradient) {
    const std::u16string text = textOf(state.range(0));
    const BenchOwner owner(gradient, text);
    std::size_t outputUnits = 0;
    for (auto _ : state) {
        std::u16string markup = mainwindow::core::builtIT(owner, text, 1, 1, 1, 256);
        outputUnits = markup.size();
        benchmark::DoNotOptimize(markup.data());
        benchmark::ClobberMemory();
    }
    reportOutput(state, outputUnits);
}

// The window's own form of the gradient build: the size, then the build written into storage of
// that size, taken fresh and never filled before, as the window's string is.
void BM_GradientGameMarkupIntoStorage(benchmark::State& state) {
    const std::u16string text = textOf(state.range(0));
    const BenchOwner owner(true, text);
    std::size_t outputUnits = 0;
    for (auto _ : state) {
        const mainwindow::core::WindowBuild build(markup::CodeForm::Classic, owner, text, 1, 1, 1,
                                                  256);
        const std::unique_ptr<char16_t[]> storage(new char16_t[build.size()]);
        build.writeTo(std::span<char16_t>(storage.get(), build.size()));
        outputUnits = build.size();
        benchmark::DoNotOptimize(storage.get());
        benchmark::ClobberMemory();
    }
    reportOutput(state, outputUnits);
}

void BM_SolidGameMarkup(benchmark::State& state) {
    build(state, false);
}
void BM_GradientGameMarkup(benchmark::State& state) {
    build(state, true);
}

// A fresh string holding as many code units as the gradient build of the same text returns.
void BM_CopyBaseline(benchmark::State& state) {
    const std::u16string text = textOf(state.range(0));
    const std::u16string source =
        mainwindow::core::builtIT(BenchOwner(true, text), text, 1, 1, 1, 256);
    for (auto _ : state) {
        std::u16string copy(source);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    reportOutput(state, source.size());
}

// The rainbow preset's seven stops, planned in a colour space and written in one form; 24
// characters stand for one line of a list planned line by line.
void planAndWrite(benchmark::State& state, markup::ColourSpace space, bool compact) {
    const std::u16string text = textOf(state.range(0));
    markup::Gradient gradient = markup::gradientOf(*markup::findPreset("rainbow"));
    gradient.space = space;
    std::size_t outputUnits = 0;
    for (auto _ : state) {
        const markup::ColourPlan plan = markup::gradientPlan(gradient, text);
        std::u16string markup = compact ? markup::writeCompact(plan) : markup::writeClassic(plan);
        outputUnits = markup.size();
        benchmark::DoNotOptimize(markup.data());
        benchmark::ClobberMemory();
    }
    reportOutput(state, outputUnits);
}

void BM_RainbowRgbClassic(benchmark::State& state) {
    planAndWrite(state, markup::ColourSpace::Rgb, false);
}
void BM_RainbowOklabClassic(benchmark::State& state) {
    planAndWrite(state, markup::ColourSpace::Oklab, false);
}
void BM_RainbowRgbCompact(benchmark::State& state) {
    planAndWrite(state, markup::ColourSpace::Rgb, true);
}

// Fit of an output box holding a classic gradient build, against one build of the form it takes
// in the same run: a budget the drawn text alone is over (refused, with the one colour's size),
// and a budget the compact form just fits.
std::u16string classicBuildOf(std::int64_t characters) {
    const markup::Gradient redBlue{{{0xFF, 0, 0}, {0, 0, 0xFF}}, {}, markup::ColourSpace::Rgb};
    return markup::writeClassic(markup::gradientPlan(redBlue, textOf(characters)));
}

void fitOutput(benchmark::State& state, bool compactFits) {
    const std::u16string output = classicBuildOf(state.range(0));
    const std::size_t budget =
        compactFits ? markup::utf8Bytes(markup::compactMarkup(output)) : std::size_t{4096};
    for (auto _ : state) {
        markup::TextFit fit = markup::fitText(output, budget);
        benchmark::DoNotOptimize(fit.markup.data());
        benchmark::ClobberMemory();
    }
    reportOutput(state, output.size());
}

void oneBuild(benchmark::State& state, int tolerance) {
    const std::u16string output = classicBuildOf(state.range(0));
    for (auto _ : state) {
        std::u16string markup = markup::compactMarkup(output, tolerance);
        benchmark::DoNotOptimize(markup.data());
        benchmark::ClobberMemory();
    }
    reportOutput(state, output.size());
}

void BM_FitOverBudget(benchmark::State& state) {
    fitOutput(state, false);
}
void BM_OneColourBuildBaseline(benchmark::State& state) {
    oneBuild(state, markup::kSolidTolerance);
}
void BM_FitCompact(benchmark::State& state) {
    fitOutput(state, true);
}
void BM_CompactBuildBaseline(benchmark::State& state) {
    oneBuild(state, 0);
}

BENCHMARK(BM_SolidGameMarkup)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_GradientGameMarkup)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_GradientGameMarkupIntoStorage)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_CopyBaseline)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_RainbowRgbClassic)->Arg(24)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_RainbowOklabClassic)->Arg(24)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_RainbowRgbCompact)->Arg(24)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_FitOverBudget)->Arg(100'000)->Arg(630'000);
BENCHMARK(BM_OneColourBuildBaseline)->Arg(100'000)->Arg(630'000);
BENCHMARK(BM_FitCompact)->Arg(100'000)->Arg(630'000);
BENCHMARK(BM_CompactBuildBaseline)->Arg(100'000)->Arg(630'000);

}  // namespace

BENCHMARK_MAIN();
