// The pet: its signals from the hero, the hero's run, jump and landing rules
// with its own numbers, its pose, and the attack that kills what it touches.
#include "core/pet.h"

#include <algorithm>
#include <cmath>

#include "core/body_motion.h"
#include "core/block.h"
#include "core/npc.h"
#include "core/player.h"
#include "core/solid.h"
#include "shell/sounds.h"

namespace {

// Tuning
constexpr double k_scale = 0.6;            // drawn and colliding at 0.6 of its art
constexpr double k_speed = 4;
constexpr double k_accel = 0.7;
constexpr double k_jump = -10;
constexpr double k_gravity = 0.3;
constexpr double k_anim = 0.2;
constexpr int k_air_jumps = 2;
constexpr double k_air_jump_factor = 1.2;  // air jump: jumpsp / 1.2
constexpr double k_fall_cap = 15;          // after the move
constexpr double k_attack_anim = 0.25;
constexpr double k_attack_end_frame = 6;   // the slam has landed: back to following
// Following
constexpr double k_behind = 120;           // farther left of the hero than this: head right
constexpr double k_ahead = 20;             // farther right of the hero than this: head left
constexpr double k_close = 10;             // box gap to the hero under which it stands
constexpr double k_probe_ahead = 8;        // px ahead of the origin for the ledge and wall probes
constexpr int k_patience = 300;            // steps falling against a wall before it gives up

}  // namespace

void pet::collisions(rt::Collisions& c) { c.add(&pet::on_npc); }

void pet::on_create() {
    image_xscale = image_yscale = k_scale;
    walksp = truesp = k_speed;
    accel = k_accel;
    jumpsp = k_jump;
    grav = k_gravity;
    animsp = k_anim;
    jumps = jumps_used = k_air_jumps;
    hsp = vsp = motionspd = 0;
    dir = gotodir = -1;
    death = a = contpatience = 0;

    spriteidle = rt::sprite("spr_yeti_idle");
    spriterun = spritejump = rt::sprite("spr_yeti_walk");
    spriteattack = rt::sprite("spr_yeti_attack");
    spritedead = rt::sprite("spr_yeti_dead");

    if (place_meeting<solid>(x, y + 1)) {
        grounded = 1;
        sprite_index = spriteidle;
    } else {
        grounded = 0;
        sprite_index = spritejump;
    }
    image_speed = animsp;
}

void pet::on_step() {
    // Attack: frozen in place until the slam has landed
    if (a == 1) {
        if (sprite_index == spriteattack && rt::ge(image_index, k_attack_end_frame)) {
            a = 0;
            sprite_index = spriteidle;
            image_index = 0;
        }
        return;
    }

    const player* hero = rt::first<player>();
    if (!hero) return;

    // Signals
    if (rt::lt(x, hero->x - k_behind)) gotodir = 1;
    else if (rt::gt(x, hero->x + k_ahead)) gotodir = -1;
    bool right = gotodir == 1, left = gotodir == -1;
    if (rt::lt(distance_to(*hero), k_close)) right = left = false;

    // Ledge and wall hops
    const double ahead = x + k_probe_ahead * gotodir;
    if (grounded == 1 && !rt::instance_position<solid>(ahead, y + 1)) vsp = jumpsp;
    if (grounded == 1 && place_meeting<solid>(ahead, y)) vsp = jumpsp;
    // Stuck falling against a wall: give up and go to the hero
    if (grounded == 0 && rt::gt(vsp, 0) && place_meeting<solid>(ahead, y)) {
        if (++contpatience >= k_patience) {
            x = hero->x;
            y = hero->y;
            contpatience = 0;
        }
    }
    // The hero's rise is the jump signal, every step of it
    const bool jump = hero->grounded == 0 && rt::lt(hero->vsp, 0);

    // Standing on a bumped block
    if (stands_on_bumped_block(*this)) vsp = k_bump_throw;

    // Horizontal speed
    if (right && !left) motionspd = std::min(motionspd + accel, walksp);
    else if (left && !right) motionspd = std::max(motionspd - accel, -walksp);
    // Friction by accel: without signals a small speed settles just below 0, so it stands facing left
    if (rt::lt(motionspd, 0) && !left) motionspd += accel;
    if (rt::gt(motionspd, 0) && !right) motionspd -= accel;
    if (rt::gt(motionspd, 0)) {
        hsp = motionspd;
        dir = 1;
        image_xscale = std::abs(image_xscale);
    } else if (rt::lt(motionspd, 0)) {
        hsp = motionspd;
        dir = -1;
        image_xscale = -std::abs(image_xscale);
    }
    if (!right && !left && rt::le(std::abs(motionspd), accel)) hsp = 0;

    // Walls: one-way platforms block it too
    if (place_meeting<solid>(x + hsp, y)) {
        if (hsp != 0) {
            const double step = hsp > 0 ? 1 : -1;
            creep<solid>(*this, static_cast<int>(step), 0, std::abs(hsp));
        }
        hsp = motionspd = 0;
    }
    x += hsp;

    // Only the landing test below sets it again
    grounded = 0;

    // Jump, or air jump
    const bool on_ground = place_meeting<solid>(x, y + 1);
    if (jump && on_ground && rt::eq(vsp, 0)) {
        vsp = jumpsp;
        play_sound("sfx_jump");
    } else if (jumps_used > 0 && !on_ground && jump) {
        if (left && !right) motionspd = -walksp;
        if (right && !left) motionspd = walksp;
        vsp = jumpsp / k_air_jump_factor;
        play_sound("sfx_doublejump");
        --jumps_used;
    }

    vsp += grav;

    // Ceiling: bump one block; one-way platforms stop it like any ceiling
    if (rt::lt(vsp, 0) && place_meeting<solid>(x, y + vsp)) {
        bump_block_overhead(*this, vsp);
        creep<solid>(*this, 0, -1, -vsp);
        vsp = 0;
    }

    // Landing
    if (rt::gt(vsp, 0) && place_meeting<solid>(x, y + vsp + 1)) {
        creep<solid>(*this, 0, 1, vsp + 1);
        grounded = 1;
        vsp = 0;
    }
    y += vsp;
    vsp = std::min(vsp, k_fall_cap);  // capped after the move

    // Pose and animation
    if (grounded == 1) {
        show_art(*this, rt::ne(hsp, 0) ? spriterun : spriteidle);
        image_speed = animsp;
    } else {
        sprite_index = spritejump;
        image_index = airborne_frame(vsp);
        image_speed = 0;
    }

    if (grounded == 1) jumps_used = jumps;

    // Falling out: back to the hero
    if (rt::gt(y, rt::room_height())) death = 1;
    if (death == 1) {
        x = hero->x;
        y = hero->y;
        death = 0;
    }
}

void pet::on_npc(npc& enemy) {
    enemy.death = 1;
    // A further kill during the slam leaves it running where it is.
    if (sprite_index != spriteattack) {
        sprite_index = spriteattack;
        image_index = 0;
    }
    image_speed = k_attack_anim;
    a = 1;
}
