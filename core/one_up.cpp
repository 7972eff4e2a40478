/*
 * Slides a pickup sideways at constant speed and switches its gravity on or off each step by a
 * ground probe, until the hero's touch ends it.
 */
#include "core/one_up.h"

#include "core/candy_explosion.h"
#include "core/coinhd.h"
#include "core/player.h"
#include "core/solid.h"

namespace {
constexpr double k_speed = 3.5;
constexpr double k_gravity = 0.5;
constexpr double k_ground_probe = 5;  // px below the origin: a point, not the box
constexpr double k_score = 1000;
}  // namespace

void one_up::collisions(rt::Collisions& c) { c.add(&one_up::on_player); }

void one_up::on_create() { hspeed = k_speed; }

void one_up::on_step() {
    if (rt::instance_position<solid>(x, y + k_ground_probe)) {
        // Nothing snaps it to the ground, so it stays at the height where the probe first hit.
        vspeed = 0;
        gravity = 0;
    } else {
        gravity = k_gravity;
    }
}

void one_up::on_player(player&) {
    play_pickup_sound("sfx_1up");
    destroy();
    rt::lives() += 1;
    rt::score() += k_score;
    rt::each<one_up>([](one_up& other) { other.change_to<candy_explosion>(); });
}
