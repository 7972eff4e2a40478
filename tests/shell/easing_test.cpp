// The easing family at its ends and middle, the published spot values, and the
// Back members' bucket cache.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "shell/easing.h"

namespace {

// Curve values at the start, middle and end. The ends are not always 0 and 1: the Expo members
// miss by 1/1024 or 1/2048, since 2 to the power -10 never reaches zero.
struct Row { double at0, at_half, at1; };

// Values of every member with b 0, c 1, d 1 at t 0, 0.5 and 1.
const std::map<std::string, Row> k_expected{
    {"EaseLinear", {0, 0.5, 1}},
    {"EaseSineIn", {0, 1 - std::sqrt(0.5), 1}},
    {"EaseSineOut", {0, std::sqrt(0.5), 1}},
    {"EaseSineInOut", {0, 0.5, 1}},
    {"EaseCircIn", {0, 1 - std::sqrt(0.75), 1}},
    {"EaseCircOut", {0, std::sqrt(0.75), 1}},
    {"EaseCircInOut", {0, 0.5, 1}},
    {"EaseCubicIn", {0, 0.125, 1}},
    {"EaseCubicOut", {0, 0.875, 1}},
    {"EaseCubicInOut", {0, 0.5, 1}},
    {"EaseExpoIn", {1.0 / 1024, 0.03125, 1}},
    {"EaseExpoOut", {0, 0.96875, 1023.0 / 1024}},
    {"EaseExpoInOut", {1.0 / 2048, 0.5, 2047.0 / 2048}},
    {"EaseQuadIn", {0, 0.25, 1}},
    {"EaseQuadOut", {0, 0.75, 1}},
    {"EaseQuadInOut", {0, 0.5, 1}},
    {"EaseQuartIn", {0, 0.0625, 1}},
    {"EaseQuartOut", {0, 0.9375, 1}},
    {"EaseQuartInOut", {0, 0.5, 1}},
    {"EaseQuintIn", {0, 0.03125, 1}},
    {"EaseQuintOut", {0, 0.96875, 1}},
    {"EaseQuintInOut", {0, 0.5, 1}},
    {"EaseBounceOut", {0, 0.765625, 1}},
    {"EaseBounceIn", {0, 0.234375, 1}},
    {"EaseBounceInOut", {0, 0.5, 1}},
    {"EaseElasticIn", {0, -0.0157899338, 1}},
    {"EaseElasticOut", {0, 1.0157469641, 1}},
    {"EaseElasticInOut", {0, 0.5000001585, 1}},
    {"EaseBackIn", {0, -0.0636218, 1}},
    {"EaseBackOut", {0, 1.0675527, 1}},
    {"EaseBackInOut", {0, 0.6066799, 1}},
};

TEST(Easing, EveryMemberAtStartMiddleAndEnd) {
    // The lookup below catches a member without a row, while this size check catches a row whose
    // member was removed.
    ASSERT_EQ(k_easing_family.size(), k_expected.size());
    for (const EasingMember& member : k_easing_family) {
        SCOPED_TRACE(std::string(member.name));
        auto it = k_expected.find(std::string(member.name));
        ASSERT_NE(it, k_expected.end());
        // Arguments run start, change, time, duration, so time is third. Swapping them still
        // compiles, as all four are numbers.
        EXPECT_NEAR(member.fn(0, 1, 0, 1), it->second.at0, 1e-7);
        EXPECT_NEAR(member.fn(0, 1, 0.5, 1), it->second.at_half, 1e-7);
        EXPECT_NEAR(member.fn(0, 1, 1, 1), it->second.at1, 1e-7);
        // Start and change are applied as b + c * curve.
        EXPECT_NEAR(member.fn(10, -4, 0.5, 1), 10 - 4 * it->second.at_half, 1e-6);
    }
}

TEST(Easing, SpotValues) {
    // Half of the duration adds half of the change: 10 + 5 * 2 / 4 is 12.5.
    EXPECT_DOUBLE_EQ(EaseLinear(10, 5, 2, 4), 12.5);
    EXPECT_DOUBLE_EQ(EaseQuintIn(0, 1, 12, 24), 0.03125);
    EXPECT_DOUBLE_EQ(EaseQuintOut(0, 1, 12, 24), 0.96875);
    // A quarter of the way lies in the first half of the curve: 8 * 0.25^4 is 0.03125.
    EXPECT_DOUBLE_EQ(EaseQuartInOut(0, 1, 0.25, 1), 0.03125);
    // A change of 1024 turns the Expo gap of 1/1024 into a whole 1, so start and end miss by
    // exactly that.
    EXPECT_DOUBLE_EQ(EaseExpoIn(0, 1024, 0, 10), 1);
    EXPECT_DOUBLE_EQ(EaseExpoOut(0, 1024, 10, 10), 1023);
    EXPECT_DOUBLE_EQ(EaseExpoInOut(0, 2048, 1, 1), 2047);
    EXPECT_NEAR(EaseElasticOut(0, 1, 0.1, 1), 1.2498851, 1e-7);
    EXPECT_EQ(EaseElasticOut(0, 1, 1, 1), 1);
}

TEST(Easing, ButtonAndSpinEasingsRunEndToEnd) {
    for (Easing easing : {k_button_easing, k_spin_easing}) {
        EXPECT_DOUBLE_EQ(easing(1, -0.1, 0, 24), 1);
        EXPECT_DOUBLE_EQ(easing(1, -0.1, 24, 24), 0.9);
        // The full change must be reached: an easing that stops at 1023/1024, as EaseExpoOut does,
        // would leave about 0.35 here instead of 0.
        EXPECT_DOUBLE_EQ(easing(360, -360, 48, 48), 0);
    }
    EXPECT_NE(k_button_easing, k_spin_easing);
    // A button that lost the focus must visibly move back each step.
    EXPECT_GT(k_button_easing(0, 1, 1, 24), 0.1);
}

TEST(Easing, BezierInversionIsExactAtTheEnds) {
    EXPECT_EQ(spline(0, 0.6, -0.28, 0.735, 0.045), 0);
    EXPECT_EQ(spline(1, 0.6, -0.28, 0.735, 0.045), 1);
    // Solves for the curve parameter at x 0.3 and feeds it back, which must return the same x
    // within the solver's tolerance.
    EXPECT_NEAR(cubic_bezier(bezier_t_for_x(0.3, 0.175, 0.32), 0.175, 0.32), 0.3, 1e-6);
}

TEST(Easing, BackCacheMakesAStaircase) {
    BackEaseCaches caches;
    caches.precision = 100;
    // Precision 100 needs 101 buckets, 0 to 100, because time 1 lands on index 100.
    caches.back_in.assign(101, -1);
    caches.back_out.assign(101, -1);
    caches.back_in_out.assign(101, -1);
    set_back_ease_caches(&caches);
    // 0.505 and 0.509 both scale to bucket 50. The first call fills it with the value at its own
    // time, 0.505, and the second gets that value back, so results depend on which time reaches a
    // bucket first.
    double first = EaseBackIn(0, 1, 0.505, 1);
    double second = EaseBackIn(0, 1, 0.509, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(caches.back_in[50], first);
    EXPECT_NEAR(first, spline(0.505, 0.6, -0.28, 0.735, 0.045), 1e-12);
    EXPECT_EQ(EaseBackOut(0, 1, 1, 1), 1);
    // The easings hold a pointer to this local object, so it must be detached before the test
    // returns. Without a cache, 0.509 gets its own value again.
    set_back_ease_caches(nullptr);
    EXPECT_NE(EaseBackIn(0, 1, 0.509, 1), first);
}

}  // namespace
