// The hero's shot: look by power, hit rules, life timer and spark.
#include "core/fireball.h"

#include <array>

#include "core/hit.h"
#include "core/npc.h"
#include "core/player.h"
#include "core/solid.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {

constexpr int k_life_steps = 100;
constexpr double k_anim = 0.33;
constexpr double k_hit_score = 300;
constexpr double k_hit_hop = -2;
constexpr int k_hit_flash = 10;
constexpr int k_life_alarm = 0;

// By power 0-6; the football and the kunai are drawn at full size.
constexpr std::array<ShotLook, 7> k_looks{{
    {"sprFireball", 0.8}, {"sprFootball", 1}, {"sprTennis", 0.8}, {"sprSnowball", 0.8},
    {"sprKunai", 1}, {"sprShuriken", 0.8}, {"sprPlasma", 0.8},
}};

}  // namespace

ShotLook shot_look(int bullet) {
    return bullet >= 0 && bullet < static_cast<int>(k_looks.size()) ? k_looks[bullet] : k_looks[0];
}

void fireball::collisions(rt::Collisions& c) {
    // Every solid is a wall, blocks included; no enemy dies outright at a shot.
    c.add(&fireball::on_solid);
    c.add(&fireball::on_npc);
}

void fireball::on_create() {
    {
        SaveFile save;
        bullet = read_bullet(save);
        fire = read_upgrade(save, save_key::fire_upgrade);
    }
    play_sound("sfx_laser");
    bulletpower = 1 + fire;
    image_speed = k_anim;
    alarm[k_life_alarm] = k_life_steps;

    const ShotLook look = shot_look(bullet);
    scale = look.scale;
    const player* hero = rt::first<player>();
    const bool right = !hero || hero->dir == 1;  // a shot without a hero faces right
    image_xscale = right ? scale : -scale;
    image_yscale = scale;
    sprite_index = rt::sprite(look.sprite);
}

void fireball::on_alarm(int n) {
    if (n == k_life_alarm) destroy();
}

void fireball::on_destroy() {
    rt::create<hit>(x, y);
    play_sound("sfx_charged");
}

void fireball::on_solid(solid&) { destroy(); }

void fireball::on_npc(npc& enemy) {
    enemy.hp -= bulletpower;
    enemy.damaged = 1;
    enemy.contdamg = k_hit_flash;
    enemy.hsp = 0;
    enemy.vsp = k_hit_hop;
    enemy.gotodir = rt::lt(enemy.x, x) ? 1 : -1;  // it turns toward the side the shot came from
    rt::score() += k_hit_score;
    destroy();
}
