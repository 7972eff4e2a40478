/*
 * Freezes on frame 0 at creation and again whenever its animation ends.
 */
#include "core/spring.h"

namespace {
constexpr double k_scale = 0.5;
}

void spring::on_create() {
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = k_scale;
}

void spring::on_animation_end() {
    image_speed = 0;
    image_index = 0;
}
