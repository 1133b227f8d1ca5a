// A fresh drawing and module for each round of a benchmark, and the timing of the steps alone.
#pragma once

#include "support/ModuleTest.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace support {

struct BenchFixture : ModuleTest {
    void TestBody() override {}

    /// Times the steps, and fails the run when the count of what they leave is not the expected one.
    void time(benchmark::State& state, const Steps& steps, std::size_t expected,
              const std::function<std::size_t()>& count)
    {
        state.ResumeTiming();
        play(steps);
        state.PauseTiming();
        if (count() != expected)
            state.SkipWithError("the drawing is not what it should be");
    }
};

/// The scenario prepares a new Fixture and times what it plays.
template <class Fixture, class Scenario>
void eachRoundAfresh(benchmark::State& state, Scenario scenario)
{
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        scenario(*std::make_unique<Fixture>());
        state.ResumeTiming();
    }
}

} // namespace support
