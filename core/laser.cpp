/*
 * Sets the animation speed after solid's own set-up, so this value stands.
 */
#include "core/laser.h"

namespace {
constexpr double k_anim = 0.3;
}

void laser::on_create() {
    solid::on_create();
    image_speed = k_anim;
}
