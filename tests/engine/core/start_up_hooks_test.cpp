/*
 * Registers three hooks at file scope, runs all start-up hooks once and checks that one that
 * throws is logged by name while the others still run.
 */
#include "engine/core/start_up_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

int firstRuns = 0;
int secondRuns = 0;

void CountFirst() { ++firstRuns; }
void FailToLoad() { throw std::runtime_error("no such folder"); }
void CountSecond() { ++secondRuns; }

}  // namespace

// The throwing hook is registered between the two counters, so stopping at it would leave one
// counter at 0 whether hooks run in this order or in reverse.
ENGINE_START_UP_HOOK(CountFirst)
ENGINE_START_UP_HOOK(FailToLoad)
ENGINE_START_UP_HOOK(CountSecond)

namespace {

TEST(StartUpHooksTest, RunsEveryHookOnceAndGoesOnPastAFailingOne) {
    const auto names = engine::StartUpHooks::Names();
    // Looks each name up instead of comparing the whole list, which leaves room for hooks
    // registered elsewhere in the test program.
    for (const char* name : {"CountFirst", "FailToLoad", "CountSecond"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    // Zeroed so that the counts below cover this run alone.
    firstRuns = secondRuns = 0;
    engine::LogCapture log;
    engine::RunStartUpHooks();

    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "start-up hook FailToLoad failed: no such folder"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
