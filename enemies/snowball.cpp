#include "enemies/snowball.h"

#include "core/player.h"
#include "enemies/thrower_facing.h"
#include "enemies/snowman.h"

namespace {
constexpr double k_hp = 100;
constexpr double k_speed = 8;
constexpr double k_anim = 0.33;
constexpr int k_life_steps = 500;
constexpr double k_out_margin = 500;   // px beyond the view's edges
constexpr double k_spin = -10;         // degrees a step times dir
constexpr int k_life_alarm = 0;
}  // namespace

void snowball::on_create() {
    hp = k_hp;
    grounded = 0;
    const player* hero = hero_or_vanish(*this);
    if (!hero) return;
    move_towards_point(hero->x, hero->y, k_speed);
    // It keeps the snowman's facing (its spin follows it) and is drawn mirrored to it.
    dir = thrower_facing<snowman>();
    image_xscale = -dir;
    image_speed = k_anim;
    alarm[k_life_alarm] = k_life_steps;
}

void snowball::on_step() {
    const rt::RoomArea v = rt::view_area();
    const double left = v.x, top = v.y, right = v.x + v.width, bottom = v.y + v.height;
    if (x > right + k_out_margin || x < left - k_out_margin || y > bottom + k_out_margin ||
        y < top - k_out_margin) {
        destroy();
        return;
    }
    image_angle += k_spin * dir;
}

void snowball::on_alarm(int n) {
    if (n == k_life_alarm) destroy();
}
