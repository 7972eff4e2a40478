/*
 * Sets up the whole flight in on_create, then waits for the fuse or a wall. Either one, on a
 * single stick, leads to explode_all_dinamite.
 */
#include "enemies/dinamite.h"

#include "core/explosion.h"
#include "core/player.h"
#include "core/solid.h"
#include "enemies/thrower_facing.h"
#include "enemies/miner.h"

namespace {
constexpr double k_hp = 3;
constexpr double k_aim_above = 500;   // px above the hero
constexpr double k_speed = 10;        // plus a whole 0..4
constexpr double k_speed_spread = 4;
constexpr double k_gravity = 0.3;
constexpr double k_anim = 0.33;
constexpr int k_fuse_steps = 300;
constexpr int k_fuse_alarm = 0;
}  // namespace

void explode_all_dinamite() {
    // The loop includes the stick whose event called it, so the callers do nothing afterwards.
    rt::each<dinamite>([](dinamite& d) { d.change_to<explosion>(); });
}

void dinamite::collisions(rt::Collisions& c) { c.add(&dinamite::on_solid); }

void dinamite::on_create() {
    hp = k_hp;
    grounded = 0;
    const player* hero = hero_or_vanish(*this);
    if (!hero) return;
    // The high aim makes the lob: with the hero at y 600 it heads for y 100, and gravity bends the
    // path down.
    move_towards_point(hero->x, hero->y - k_aim_above, k_speed + rt::irandom(k_speed_spread));
    gravity = k_gravity;
    image_xscale = thrower_facing<miner>();
    image_speed = k_anim;
    alarm[k_fuse_alarm] = k_fuse_steps;
}

void dinamite::on_alarm(int n) {
    if (n == k_fuse_alarm) explode_all_dinamite();
}

void dinamite::on_solid(solid&) {
    explode_all_dinamite();
}
