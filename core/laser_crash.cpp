/*
 * Lets solid set itself up first, so the animation speed given here lasts.
 */
#include "core/laser_crash.h"

namespace {
constexpr double k_anim = 0.3;
}

void laser_crash::on_create() {
    solid::on_create();
    image_speed = k_anim;
}
