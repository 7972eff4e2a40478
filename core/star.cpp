/*
 * Launches itself once at creation and leaves the flight to the built-in speeds and gravity; the
 * pickup sets the hero's flags and their shared alarm.
 */
#include "core/star.h"

#include "core/coinhd.h"
#include "core/player.h"

namespace {
constexpr double k_speed_x = 3.5, k_speed_y = -4;
constexpr double k_gravity = 0.25;
constexpr double k_scale = 0.75;
constexpr int k_power_steps = 900;  // star power and its blink
constexpr double k_score = 1000;
constexpr double k_music_pitch = 1.04;
}  // namespace

void star::collisions(rt::Collisions& c) { c.add(&star::on_player); }

void star::on_create() {
    hspeed = k_speed_x;
    // Negative is up: gravity of 0.25 a step uses up the rise after 4 / 0.25 = 16 steps.
    vspeed = k_speed_y;
    gravity = k_gravity;
    image_xscale = image_yscale = k_scale;
}

void star::on_player(player& hero) {
    play_pickup_sound("sfx_coin");
    hero.invincible = 1;
    hero.damaged = 1;
    hero.alarm[player::k_blink_alarm] = k_power_steps;
    destroy();
    rt::score() += k_score;
    rt::audio().set_pitch(rt::sound("song_pumbo_ninja"), k_music_pitch);
}
