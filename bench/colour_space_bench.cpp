// Gradients planned in a colour space other than rgb against the same gradient planned in rgb,
// plan and writer together: the rainbow preset's seven stops over texts of 24 characters (one
// line of a list planned line by line) to 1M. Each iteration plans and writes the text in the
// space and in rgb, one right after the other and the first of them in turn, so that whatever
// else the machine does falls on both alike. The time is the space's; the counters are rgb's time
// and the ratio of the two sums.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "markup/ColourPlan.h"
#include "markup/ColourSpaces.h"
#include "markup/Writers.h"
#include "support/BenchText.h"

namespace {

using test_support::textOf;

enum class Form { Classic, Compact, Html };

std::u16string written(const markup::ColourPlan& plan, Form form) {
    switch (form) {
        case Form::Compact:
            return markup::writeCompact(plan);
        case Form::Html:
            return markup::writeHtml(plan);
        case Form::Classic:
            break;
    }
    return markup::writeClassic(plan);
}

// Seconds to plan and write the text; the size of what was written.
double timedBuild(const markup::Gradient& gradient, const std::u16string& text, Form form,
                  std::size_t& units) {
    const auto start = std::chrono::steady_clock::now();
    const std::u16string markup = written(markup::gradientPlan(gradient, text), form);
    benchmark::DoNotOptimize(markup.data());
    benchmark::ClobberMemory();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    units = markup.size();
    return seconds;
}

void BM_SpaceOverRgb(benchmark::State& state, markup::ColourSpace space, Form form) {
    const std::u16string text = textOf(state.range(0));
    const markup::Gradient rgb = markup::gradientOf(*markup::findPreset("rainbow"));
    markup::Gradient inSpace = rgb;
    inSpace.space = space;
    double spaceSeconds = 0;
    double rgbSeconds = 0;
    std::size_t units = 0;
    std::size_t rgbUnits = 0;
    bool spaceFirst = true;
    for (auto _ : state) {
        double spaceTime = 0;
        if (spaceFirst) {
            spaceTime = timedBuild(inSpace, text, form, units);
            rgbSeconds += timedBuild(rgb, text, form, rgbUnits);
        } else {
            rgbSeconds += timedBuild(rgb, text, form, rgbUnits);
            spaceTime = timedBuild(inSpace, text, form, units);
        }
        spaceFirst = !spaceFirst;
        state.SetIterationTime(spaceTime);
        spaceSeconds += spaceTime;
    }
    state.counters["rgb_ms"] =
        benchmark::Counter(rgbSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rgbSeconds > 0 ? spaceSeconds / rgbSeconds : 0;
    state.counters["output_units"] = static_cast<double>(units);
}

void Inputs(benchmark::internal::Benchmark* bench) {
    bench->Arg(24)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime();
}

BENCHMARK_CAPTURE(BM_SpaceOverRgb, Oklab_classic, markup::ColourSpace::Oklab, Form::Classic)
    ->Apply(Inputs);
BENCHMARK_CAPTURE(BM_SpaceOverRgb, Oklab_compact, markup::ColourSpace::Oklab, Form::Compact)
    ->Apply(Inputs);
BENCHMARK_CAPTURE(BM_SpaceOverRgb, Oklab_html, markup::ColourSpace::Oklab, Form::Html)
    ->Apply(Inputs);
BENCHMARK_CAPTURE(BM_SpaceOverRgb, Oklch_classic, markup::ColourSpace::Oklch, Form::Classic)
    ->Apply(Inputs);
BENCHMARK_CAPTURE(BM_SpaceOverRgb, Lab_classic, markup::ColourSpace::Lab, Form::Classic)
    ->Apply(Inputs);
BENCHMARK_CAPTURE(BM_SpaceOverRgb, Lch_classic, markup::ColourSpace::Lch, Form::Classic)
    ->Apply(Inputs);

}  // namespace

BENCHMARK_MAIN();
