#include "core/explosion.h"

#include "shell/sounds.h"

namespace {
constexpr double k_anim = 0.4;
constexpr int k_blast_priority = 1;  // below every other effect: the first to give way
}  // namespace

void explosion::on_create() {
    image_index = 0;
    hspeed = vspeed = gravity = 0;
    play_sound("sfx_damage", k_blast_priority);
    image_speed = k_anim;
}
