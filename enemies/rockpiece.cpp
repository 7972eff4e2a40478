#include "enemies/rockpiece.h"

namespace {
constexpr double k_last_frame = 6;
constexpr double k_scale_min = 0.5, k_scale_max = 0.75;
constexpr double k_gravity = 0.4;
constexpr double k_angle_step = 3;     // degrees: the start angle is a multiple, and the spin a step
constexpr double k_angle_steps = 120;
constexpr double k_gone_below = 500;   // px under the room
}  // namespace

void rockpiece::on_create() {
    image_index = rt::irandom(k_last_frame);
    image_speed = 0;
    image_xscale = image_yscale = rt::random_range(k_scale_min, k_scale_max);
    gravity = k_gravity;
    image_angle = k_angle_step * rt::irandom(k_angle_steps);
}

void rockpiece::on_step() {
    image_angle += k_angle_step;
    if (y > rt::room_height() + k_gone_below) destroy();
}
