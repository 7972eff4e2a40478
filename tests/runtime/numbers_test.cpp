// Tolerant comparisons at the game's running sums, rounding, number text,
// colours and the seedable random generator.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>

#include "tests/runtime/rig.h"

namespace {

// Pins down how the runtime compares, rounds, prints and converts numbers, how it packs colours
// and measures angles, and that its random generator repeats for the same seed. sum adds a step
// again and again, so the comparisons meet the rounding error a counter gathers over many frames,
// which a single multiplication would not show. Only the random test builds a rig, because
// randomize depends on the backend's clock.
double sum(int n, double step) {
    double v = 0;
    for (int i = 0; i < n; ++i) v += step;
    return v;
}

TEST(Numbers, RunningSumsTurnWhereExactArithmeticDoes) {
    // The transition's overlay: 24 x 0.05 is not yet past 1.2, 25 x 0.05 is.
    EXPECT_FALSE(rt::gt(sum(24, 0.05), 1.2));
    EXPECT_TRUE(rt::gt(sum(25, 0.05), 1.2));
    // The same limit with a coarser step: 12 x 0.1 is 1.2 and must not count as past it, whatever
    // error the additions left; 13 x 0.1 is 1.3.
    EXPECT_FALSE(rt::gt(sum(12, 0.1), 1.2));
    EXPECT_TRUE(rt::gt(sum(13, 0.1), 1.2));
    // 120 x 0.0125 counts as 1.5.
    EXPECT_TRUE(rt::eq(sum(120, 0.0125), 1.5));
    // Where eq holds, ge must hold and lt must not, or the comparisons would contradict each other
    // at the same value.
    EXPECT_TRUE(rt::ge(sum(120, 0.0125), 1.5));
    EXPECT_FALSE(rt::lt(sum(120, 0.0125), 1.5));
    // A frame counter at 25 x 0.2 "is 5"; at 24 x 0.2 it is not.
    EXPECT_TRUE(rt::eq(sum(25, 0.2), 5));
    EXPECT_FALSE(rt::eq(sum(24, 0.2), 5));
    EXPECT_TRUE(rt::is_whole(sum(25, 0.2)));
}

TEST(Numbers, FlagsRoundingAndText) {
    // 0.5 itself still counts as false; true begins above it.
    EXPECT_FALSE(rt::truthy(0.5));
    EXPECT_TRUE(rt::truthy(0.51));
    // Halves move away from zero on both sides; rounding to even would give 2 and -2.
    EXPECT_EQ(rt::round_half_away(2.5), 3);
    EXPECT_EQ(rt::round_half_away(-2.5), -3);
    EXPECT_EQ(rt::round_half_away(1.4999), 1);
    // Whole values print without decimals, including a sum that is only close to 5. Negative zero
    // loses its sign, and a fraction gets two decimals.
    struct { double v; const char* text; } cases[] = {
        {1000, "1000"}, {-3, "-3"}, {0, "0"}, {-0.0, "0"}, {sum(25, 0.2), "5"}, {2.5, "2.50"}, {1e7, "10000000"}};
    for (auto& c : cases) EXPECT_EQ(rt::number_text(c.v), c.text) << c.v;
}

TEST(Numbers, ColoursHaveBlueInTheHighByte) {
    EXPECT_EQ(rt::make_colour_rgb(255, 255, 255), 16777215u);
    EXPECT_EQ(rt::make_colour_rgb(64, 64, 64), 4210752u);
    EXPECT_EQ(rt::make_colour_rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(rt::make_colour_rgb(0, 0, 255), 0xFF0000u);
    EXPECT_EQ(rt::colour_blue(0xFF0000), 255);
    // Halfway between 0 and 255 is 127.5, which rounds up to 128 in each channel.
    EXPECT_EQ(rt::merge_colour(0x000000, 0xFFFFFF, 0.5), rt::make_colour_rgb(128, 128, 128));
    EXPECT_EQ(rt::merge_colour(0x0000FF, 0xFF0000, 0), 0x0000FFu);
}

TEST(Numbers, GeometryIsCounterclockwiseWithYDown) {
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, 0, -10), 90);
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(rt::lengthdir_y(5, 90), -5);
    // The cosine of 90 degrees comes out of floating point as a tiny remainder, so this exact
    // comparison holds only if the helper turns it into 0.
    EXPECT_EQ(rt::lengthdir_x(5, 90), 0);
}

TEST(Numbers, OutsideNumbersBecomeIntsWithoutOverflow) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The fraction is cut off before the range is judged: 2147483647.9 still gives INT_MAX, while
    // 2147483648.0 is out. checked_int then answers nullopt; clamped_int gives the nearer end, and
    // its fallback only for NaN.
    struct {
        double v;
        std::optional<int> checked;
        int clamped;  // fallback 7
    } cases[] = {
        {3.9, 3, 3},
        {-3.9, -3, -3},
        {2147483647.9, INT_MAX, INT_MAX},
        {-2147483648.9, INT_MIN, INT_MIN},
        {2147483648.0, std::nullopt, INT_MAX},
        {-2147483649.0, std::nullopt, INT_MIN},
        {1e10, std::nullopt, INT_MAX},
        {1e300, std::nullopt, INT_MAX},
        {-1e300, std::nullopt, INT_MIN},
        {inf, std::nullopt, INT_MAX},
        {-inf, std::nullopt, INT_MIN},
        {nan, std::nullopt, 7},
    };
    for (auto& c : cases) {
        EXPECT_EQ(rt::checked_int(c.v), c.checked) << c.v;
        EXPECT_EQ(rt::clamped_int(c.v, 7), c.clamped) << c.v;
    }
}

TEST(Random, SeededSequencesRepeatAndWholeNumbersIncludeBothEnds) {
    test::Rig rig;
    rt::random_set_seed(42);
    std::vector<double> first;
    for (int i = 0; i < 20; ++i) first.push_back(rt::random(1));
    rt::random_set_seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rt::random(1), first[i]);
    // 31 places for 0 to 30 with both ends. With 5000 draws an even generator practically cannot
    // miss one.
    bool saw[31] = {};
    for (int i = 0; i < 5000; ++i) {
        double v = rt::irandom(30);
        ASSERT_TRUE(v >= 0 && v <= 30 && v == std::floor(v));
        saw[static_cast<int>(v)] = true;
    }
    for (bool s : saw) EXPECT_TRUE(s);
    for (int i = 0; i < 1000; ++i) {
        double v = rt::irandom_range(1, 4);
        ASSERT_TRUE(v >= 1 && v <= 4);
        double c = rt::choose({2, 5, 9});
        ASSERT_TRUE(c == 2 || c == 5 || c == 9);
        double r = rt::random_range(-3, 3);
        // Unlike irandom_range, the upper end is excluded here.
        ASSERT_TRUE(r >= -3 && r < 3);
    }
    rig.backend.set_time_ms(1234567);
    rt::randomize();
    double a = rt::random(1);
    rt::randomize();
    EXPECT_EQ(rt::random(1), a);  // the headless clock stands still, so reseeding repeats
}

}  // namespace
