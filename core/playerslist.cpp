/*
 * Reads both saved upgrades, then overwrites the passed hero's speeds and state flags in place,
 * and last, for one hero number, its body sprites and mask.
 */
#include "core/playerslist.h"

#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_base_speed = 7;   // + run upgrade / 2
constexpr double k_base_jump = -25;  // - jump upgrade / 1.5
constexpr double k_gravity = 1.4;
constexpr double k_idle_anim = 0.15;
constexpr double k_accel = 0.4;
}  // namespace

void playerslist(player& hero) {
    int jump_upgrade = 0, run_upgrade = 0;
    {
        SaveFile save;
        jump_upgrade = read_upgrade(save, save_key::jump_upgrade);
    }
    {
        SaveFile save;
        run_upgrade = read_upgrade(save, save_key::run_upgrade);
    }
    const int chosen = global::global_player;
    // Any other number leaves the hero exactly as it was.
    if (chosen != 1 && chosen != 2) return;

    // Dividing by 2.0 keeps the half: a run upgrade of 3 gives 7 + 1.5 = 8.5.
    hero.walksp = hero.truesp = k_base_speed + run_upgrade / 2.0;
    // Up is negative, so subtracting strengthens the jump: an upgrade of 3 gives -25 - 2 = -27.
    hero.jumpsp = k_base_jump - jump_upgrade / 1.5;
    hero.grav = k_gravity;
    hero.animsp = k_idle_anim;
    hero.jumps_used = 1;
    hero.death = 0;
    hero.hero = 1;
    hero.thrown = 0;
    hero.stopcontrol = 0;
    hero.damaged = 0;
    hero.accel = k_accel;

    if (chosen == 1) {
        const HeroLayers first = hero_layers(1, 0, 0);
        hero.spriteidle = first.spriteidle;
        hero.spritejump = first.spritejump;
        hero.spriterun = first.spriterun;
        hero.spritedead = first.spritedead;
        hero.mask_index = rt::sprite("spr_player_mask");
    }
}
