// State that lasts for one run of the host, and is fresh for the next run in the same process.
#pragma once

#include <optional>

namespace host {

void resetWithEachRun(void (*reset)());
void resetPerRunState();

/// The one State of this run, made when it is first asked for.
template <class State>
State& perRun()
{
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        resetWithEachRun([] { state.reset(); });
    }
    return *state;
}

} // namespace host
