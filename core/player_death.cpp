// The dying hero: save bookkeeping, the piranha clear-out, the failed screen
// and the hide event, and the classic run's life.
#include "core/player_death.h"

#include "core/control.h"
#include "core/enemy_kinds.h"
#include "core/hide_event.h"
#include "core/npc_death.h"
#include "shell/overlay_kinds.h"
#include "core/player.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {

constexpr double k_rise_speed = -18;
constexpr double k_fall_gravity = 1;
constexpr double k_shift = 64;           // the figure moves this far forward and down
constexpr double k_draw_x = 128, k_draw_y = 256;
constexpr double k_piranha_corpse_scale = 0.5;
constexpr int k_save_steps = 1, k_fail_steps = 60, k_life_steps = 150;

// Alarms
constexpr int k_fail_alarm = 0;   // the level failed screen and the hide event
constexpr int k_life_alarm = 1;   // a classic run's life
constexpr int k_save_alarm = 2;   // the place of death into the save

// World levels 2-25 but the first of each world: a death there opens that level's number.
bool opens_level_on_death(int n) { return n >= 2 && n <= 25 && level_in_world(n) != 1; }

}  // namespace

void player_death::on_create() {
    {
        SaveFile save;
        const double money = save.read(save_key::money, 0);
        rt::GameService& service = rt::game_service();
        if (service.available()) service.post_score(k_coin_leaderboard, money);
    }

    if (const player* hero = rt::first<player>()) {
        image_xscale = hero->image_xscale;
        image_yscale = hero->image_yscale;
        spritedead = hero->spritedead;
        costumedead = hero->costumedead;
        spriteheaddead = hero->spriteheaddead;
        costumeheaddead = hero->costumeheaddead;
    }

    vspeed = k_rise_speed;
    gravity = k_fall_gravity;
    gravity_direction = 270;

    play_sound("sfx_death");

    alarm[k_fail_alarm] = k_fail_steps;
    alarm[k_life_alarm] = k_life_steps;
    alarm[k_save_alarm] = k_save_steps;

    {
        SaveFile save;
        const double current = save.read(save_key::current_level, 1);
        save.write(save_key::lives, rt::lives() - 1);
        if (auto number = ::room_number(rt::room_name())) {
            if (auto n = room_world_level(*number); n && opens_level_on_death(*n) && rt::lt(current, *n))
                save.write(save_key::current_level, *n);
        }
    }

    x += rt::gt(image_xscale, 0) ? k_shift : -k_shift;
    y += k_shift;

    enemies::piranha.each([](npc& p) {
        if (npc_death* corpse = rt::create<npc_death>(p.x, p.y)) {
            corpse->sprite_index = p.spriteidle;
            corpse->image_xscale = corpse->image_yscale = k_piranha_corpse_scale;
        }
        p.destroy();
    });
}

void player_death::on_alarm(int n) {
    switch (n) {
    case k_save_alarm: {  // where a revive will look for the nearest checkpoint
        SaveFile save;
        save.write(save_key::deathxpos, x);
        save.write(save_key::deathypos, y);
        save.write(save_key::revive, 0);
        break;
    }
    case k_fail_alarm:
        if (!overlays::level_complete.exists()) overlays::level_failed.create(0, 0);  // it moves onto the view
        hide_level_play();
        break;
    case k_life_alarm: {
        const control* c = rt::first<control>();
        if (c && rt::eq(c->easy, 0)) {
            { SaveFile save; save.write(save_key::hp, 0); }
            { SaveFile save; save.write(save_key::shoot, 0); }
            rt::lives() -= 1;
        }
        if (rt::le(rt::lives(), -1)) {
            SaveFile save;
            save.write(save_key::classic, 0);
            save.write(save_key::classic_lost, 1);
        }
        break;
    }
    default: break;
    }
}

void player_death::on_draw() {
    draw_hero_pose(*this, HeroPose::dead, image_index, x, y, image_xscale, image_yscale, 1, k_draw_x, k_draw_y);
}
