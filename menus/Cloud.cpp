#include "menus/Cloud.h"

namespace {
constexpr double k_max_speed = 0.5;  // px a step, either way
constexpr double k_min_scale = 0.6, k_max_scale = 1;
}  // namespace

void Cloud::on_create() {
    hspeed = rt::random_range(-k_max_speed, k_max_speed);
    image_xscale = image_yscale = rt::random_range(k_min_scale, k_max_scale);
}
