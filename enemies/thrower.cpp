#include "enemies/thrower.h"

#include "core/player.h"

namespace {
constexpr double k_anim = 0.2;
constexpr double k_hp = 5;
}  // namespace

void thrower::start(const char* throw_art, const char* idle_art, int first_throw) {
    image_speed = k_anim;
    alarm[k_throw_alarm] = first_throw;
    spr_throw = rt::sprite(throw_art);
    spr_idle = rt::sprite(idle_art);
    dir = 1;
    death = 0;
    hp = k_hp;
    grounded = 0;  // it stands where it was placed: no turnaround marker moves it
}

void thrower::throw_timer(int every) {
    if (!rt::exists<player>()) return;
    alarm[k_throw_alarm] = every;
    image_index = 0;
    sprite_index = spr_throw;
}
