/*
 * Checks single calls of two easing steps against tables: approach moves by a fixed amount without
 * passing the target, and smooth_approach closes a fraction of the gap.
 */
#include <gtest/gtest.h>

#include "shell/approach.h"

namespace {

struct Case { double value, target, amount, expected; };

TEST(Approach, StepsWithoutPassing) {
    const Case cases[] = {
        {0.98, 1, 0.05, 1}, {0.02, 0, 0.05, 0}, {0.5, 0.5, 0.05, 0.5}, {0.75, 0, 0.025, 0.725},
        {0, 1.5, 0.0125, 0.0125},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(approach(c.value, c.target, c.amount), c.expected);
}

TEST(SmoothApproach, ClosesAFractionAndSnaps) {
    // 0.9996 is within 0.0004 of 1 and snaps, while 0.999 still steps: 0.999 + 0.1 * 0.001 =
    // 0.9991.
    const Case cases[] = {
        {0, 100, 0.1, 10}, {10, 100, 0.1, 19}, {19, 100, 0.1, 27.1}, {0.9996, 1, 0.1, 1},
        {0.999, 1, 0.1, 0.9991}, {3, 7, 1, 7}, {3, 7, 0, 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(smooth_approach(c.value, c.target, c.amount), c.expected);
    EXPECT_EQ(smooth_approach(0.9996, 1, 0.1), 1.0);  // exactly, so callers may compare
}

}  // namespace
