#include "core/explosion.h"

namespace {
constexpr double k_anim = 0.4;
constexpr int k_sound_priority = 1;
}  // namespace

void explosion::on_create() {
    image_index = 0;
    hspeed = vspeed = gravity = 0;
    rt::audio().play(rt::sound("sfx_damage"), false, k_sound_priority);
    image_speed = k_anim;
}
