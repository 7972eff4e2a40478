/*
 * Slides a candy along by its built-in speeds while on_step switches gravity on or off; touching
 * the hero hands over the effect through the hero's public fields and the score.
 */
#include "core/powerup_hd.h"

#include "core/candy_explosion.h"
#include "core/coinhd.h"
#include "core/player.h"
#include "core/solid.h"

namespace {
constexpr double k_speed = 3.5;
constexpr double k_gravity = 0.5;
constexpr double k_anim = 0.3;
constexpr int k_blink_steps = 30;
constexpr double k_score = 1000;
}  // namespace

void powerup_hd::collisions(rt::Collisions& c) { c.add(&powerup_hd::on_player); }

void powerup_hd::on_create() {
    hspeed = k_speed;
    image_speed = k_anim;
}

void powerup_hd::on_step() {
    // Tests the place one vspeed ahead; when it is free again, gravity returns.
    if (place_meeting<solid>(x, y + vspeed)) {
        vspeed = 0;
        gravity = 0;
    } else {
        gravity = k_gravity;
    }
}

void powerup_hd::on_player(player& hero) {
    play_pickup_sound("sfx_coin");
    // This candy pops too: nothing below may touch its fields.
    rt::each<powerup_hd>([](powerup_hd& candy) { candy.change_to<candy_explosion>(); });
    hero.hp = 1;
    hero.damaged = 1;
    // The star uses this alarm too, so 30 replaces any count still running.
    hero.alarm[player::k_blink_alarm] = k_blink_steps;
    rt::score() += k_score;
}
