// Timing commands through the loaded module, each round on a fresh host and drawing.
#pragma once

#include "editor/Picking.h"
#include "support/ModuleTest.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

struct ModuleBench : support::ModuleTest {
    void TestBody() override {}
    using ModuleTest::play;
    using ModuleTest::writeSetting;

    /// Times the steps, and fails the benchmark unless they leave that many entities, or of what `count` counts.
    void time(
        benchmark::State& state, const support::Steps& steps, std::size_t expected,
        const std::function<std::size_t()>& count = [] { return support::entities().size(); })
    {
        // A drawing's index is built when it is first asked about, once: that is no part of a command's cost.
        host::entityAt(AcGePoint3d::kOrigin);
        state.ResumeTiming();
        play(steps);
        state.PauseTiming();
        if (count() != expected)
            state.SkipWithError("the drawing is not what it should be");
    }
};

/// Runs the scenario on a new Session for every round; only its time() counts.
template <class Session, class Scenario>
void inFreshSessions(benchmark::State& state, Scenario scenario)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        scenario(*std::make_unique<Session>());
        state.ResumeTiming();
    }
}
