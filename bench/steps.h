#pragma once

#include "kit/settle.h"

#include <benchmark/benchmark.h>

// Times `step` once per iteration. The steps are the user's: before the first and after
// each the program waits in its event loop, which deletes the windows closed and does the
// work posted (layouts, repaints); that wait is not timed. Left undone, the closed windows
// stay and the work piles up, and a figure would depend on the steps and the benchmarks
// that ran before it in the same process.
template <class Step> void timeSteps(benchmark::State &state, Step step)
{
    settle();
    for (auto _ : state) {
        step();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
