/*
 * A touch by the hero or a shot ends in take(), which plays the sound, removes the coin and pays;
 * coinuphd pays through the same pay_coin().
 */
#include "core/coinhd.h"

#include <string_view>

#include "core/fireball.h"
#include "core/player.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {
constexpr double k_anim = 0.15;
constexpr double k_coin_score = 100;
}  // namespace

void pay_coin() {
    global::coins += 1;
    rt::score() += k_coin_score;
    SaveFile save;
    save.add(save_key::money, 1, 0);
}

void play_pickup_sound(const char* name) {
    const int coin = rt::sound("sfx_coin");
    // A coin sound still playing is cut whichever name is passed, so quick pickups don't overlap
    // it.
    if (rt::audio().is_playing(coin)) rt::audio().stop(coin);
    play_sound(name);
}

void coinhd::collisions(rt::Collisions& c) {
    c.add(&coinhd::on_player);
    c.add(&coinhd::on_fireball);
}

void coinhd::on_create() { image_speed = k_anim; }

void coinhd::on_player(player&) { take(); }

void coinhd::on_fireball(fireball&) { take(); }

void coinhd::take() {
    play_pickup_sound("sfx_coin");
    destroy();
    // pay_coin() uses no member of the coin, so it can follow destroy().
    pay_coin();
}
