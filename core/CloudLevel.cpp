#include "core/CloudLevel.h"

#include <cmath>

namespace {
constexpr double k_smallest = 0.6, k_largest = 1.2, k_size_step = 0.1;
constexpr int k_sizes = 7;
constexpr double k_overhang = 1.1;   // share of the room width clouds may start in
constexpr double k_band = 150;       // clouds start in the room's top band
constexpr int k_depth_alarm = 0;     // one step after creation, once the set-up object has set the depth
}  // namespace

void CloudLevel::on_create() {
    scale = k_smallest + rt::irandom(k_sizes - 1) * k_size_step;
    image_xscale = image_yscale = scale;
    spd = -scale / 10;
    x = rt::irandom(k_overhang * rt::room_width());
    y = rt::irandom(k_band);
    if (place_meeting<CloudLevel>(x, y)) {
        destroy();
        return;
    }
    alarm[k_depth_alarm] = 1;
}

void CloudLevel::on_alarm(int n) {
    // Smaller clouds go behind larger ones: 6 for 0.6 down to none for 1.2
    if (n == k_depth_alarm) depth += std::round((k_largest - scale) / k_size_step);
}

void CloudLevel::on_step() { x += spd; }
