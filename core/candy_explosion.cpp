/*
 * Clears motion and sets the animation rate; resetting image_index here too would restart the pop.
 */
#include "core/candy_explosion.h"

namespace {
constexpr double k_anim = 0.4;
}

void candy_explosion::on_create() {
    hspeed = vspeed = gravity = 0;
    image_speed = k_anim;
}
