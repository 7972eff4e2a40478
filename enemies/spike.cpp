#include "enemies/spike.h"

namespace {
constexpr double k_gravity = 0.5;
constexpr double k_anim = 0.1;
constexpr double k_gone_below_y = 3000;  // a fixed depth, not the room's height
}  // namespace

void spike::on_create() {
    hp = 1;
    grounded = 0;  // never turns at markers
    gravity = k_gravity;
    image_speed = k_anim;
}

void spike::on_step() {
    if (y > k_gone_below_y) destroy();
}

void spike::on_animation_end() {
    image_speed = 0;
    image_index = rt::sprites().frames(sprite_index) - 1;
}
