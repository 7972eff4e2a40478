/*
 * Takes its look from the saved power once, at creation, and keeps it until touched; the pickup
 * then turns the hero's shot on and adds to the score.
 */
#include "core/powerup_shoot.h"

#include "core/coinhd.h"
#include "core/fireball.h"
#include "core/player.h"
#include "shell/save_file.h"

namespace {
constexpr double k_shift_x = 32, k_shift_y = 30;  // from where its block released it
constexpr double k_anim = 0.15;
constexpr double k_score = 2000;
}  // namespace

void powerup_shoot::collisions(rt::Collisions& c) { c.add(&powerup_shoot::on_player); }

void powerup_shoot::on_create() {
    {
        SaveFile save;
        bullet = read_bullet(save);
    }
    x += k_shift_x;
    y += k_shift_y;
    const ShotLook look = shot_look(bullet);
    sprite_index = rt::sprite(look.sprite);
    const player* hero = rt::first<player>();
    const bool right = !hero || hero->dir == 1;  // without a hero it faces right
    // A negative x scale mirrors the sprite to face left; the y scale stays as given so it remains
    // upright.
    image_xscale = right ? look.scale : -look.scale;
    image_yscale = look.scale;
    image_speed = k_anim;
}

void powerup_shoot::on_player(player& hero) {
    play_pickup_sound("sfx_coin");
    destroy();
    hero.shoot = 1;
    rt::score() += k_score;
}
