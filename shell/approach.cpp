#include "shell/approach.h"

#include <algorithm>
#include <cmath>

namespace {
// One snap distance for every unit (pixels, scales, alpha), so callers may
// test the settled value for equality with the target.
constexpr double k_snap_distance = 0.0005;
}  // namespace

double approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

double smooth_approach(double value, double target, double fraction) {
    double gap = target - value;
    if (std::abs(gap) < k_snap_distance) return target;
    return value + gap * fraction;
}
