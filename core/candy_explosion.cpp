#include "core/candy_explosion.h"

namespace {
constexpr double k_anim = 0.4;
}

void candy_explosion::on_create() {
    hspeed = vspeed = gravity = 0;
    // The candy's own frame would cut the pop short.
    image_index = 0;
    image_speed = k_anim;
}
