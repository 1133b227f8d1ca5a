/*
 * Keeps the reset functions registered during a run and calls them newest first.
 */
#include "editor/PerRun.h"

#include <vector>

namespace host {
namespace {

std::vector<void (*)()> resets;

} // namespace

void resetWithEachRun(void (*reset)())
{
    resets.push_back(reset);
}

void resetPerRunState()
{
    while (!resets.empty()) {
        const auto reset = resets.back();
        // Removed before the call, so a reset may register another one and the loop still reaches
        // it.
        resets.pop_back();
        reset();
    }
}

} // namespace host
