// The walker step: the acceleration model of the hero driven by two virtual
// keys that the heading holds, with hops or turns at ledges and walls.
#include "enemies/walker_step.h"

#include <algorithm>
#include <cmath>

#include "core/body_motion.h"
#include "core/block.h"
#include "core/npc_death.h"
#include "core/player.h"
#include "core/solid.h"

namespace {
constexpr double k_probe_ahead = 16;  // px ahead of the origin for the ground scan below a ledge
constexpr double k_probe_first = 9;   // the scan's first point below the origin
constexpr double k_probe_step = 8;
constexpr double k_flyer_scan = 32;   // a flyer scans this deep wherever it is
constexpr double k_fall_cap = 15;     // after the move
constexpr double k_flyer_anim = 0.2;

// Ground below the ledge ahead: the column 16 px ahead, from 9 px below the
// origin down to the first point at or below the scan depth.
bool ground_below_ledge(const enemy_body& e, int g, double depth) {
    const double px = e.x + k_probe_ahead * g;
    for (double dy = k_probe_first;; dy += k_probe_step) {
        if (rt::instance_position<solid>(px, e.y + dy)) return true;
        if (dy >= depth) return false;
    }
}

// The gap between the enemy's box and the hero's; none counts as farther than any limit.
bool hero_beyond(const enemy_body& e, double limit) {
    const player* hero = rt::first<player>();
    return !hero || rt::gt(e.distance_to(*hero), limit);
}

template <class Floor> void land(enemy_body& e) {
    if (!(rt::gt(e.vsp, 0) && e.place_meeting<Floor>(e.x, e.y + e.vsp + 1))) return;
    creep<Floor>(e, 0, 1, e.vsp + 1);
    e.grounded = 1;
    e.vsp = 0;
}

}  // namespace

void walker_create(enemy_body& e, const WalkerValues& v) {
    e.walksp = v.walksp;
    e.jumpsp = v.jumpsp;
    e.grav = v.gravity();
    e.accel = v.accel;
    e.animsp = v.animsp;
    e.hp = v.hp;
    e.death = 0;
    if (v.has(dies_by_dead)) e.dead = 0;
    e.damaged = e.contdamg = 0;
    e.hsp = e.vsp = e.motionspd = 0;
    e.gotodir = e.dir = -1;
    e.spritedead = rt::sprite(v.corpse);
    if (v.creation_scale > 0) e.image_xscale = e.image_yscale = v.creation_scale;
    if (v.has(flyer)) {
        e.grounded = 1;
        e.image_speed = k_flyer_anim;
        return;
    }
    e.spriteidle = rt::sprite(v.idle);
    e.spriterun = rt::sprite(v.run);
    e.spritejump = rt::sprite(v.jump);
    e.grounded = e.place_meeting<solid>(e.x, e.y + 1) ? 1 : 0;
    e.sprite_index = e.grounded == 1 ? e.spriteidle : e.spritejump;
    e.image_speed = e.animsp;
}

void walker_move(enemy_body& e, const WalkerValues& v) {
    const bool flies = v.has(flyer);
    const double look = v.look_ahead;

    // Ledge: hop off where the scan finds ground, else turn back (a flyer rises over ground and never turns)
    if ((e.grounded == 1 || flies) && !rt::instance_position<solid>(e.x + look * e.gotodir, e.y + 1)) {
        if (v.has(turns_at_ledges)) e.gotodir = -e.gotodir;
        else if (ground_below_ledge(e, e.gotodir, flies ? k_flyer_scan : v.scan_depth)) e.vsp = e.jumpsp;
        else if (!flies) e.gotodir = -e.gotodir;
    }
    // Walls, in the heading the ledge left
    const bool wall = e.place_meeting<solid>(e.x + look * e.gotodir, e.y);
    if (wall && e.grounded == 1) e.vsp = e.jumpsp;
    if (!flies && wall && e.grounded == 0 && rt::gt(e.vsp, 0)) e.gotodir = -e.gotodir;
    // Standing on a bumped block
    if (stands_on_bumped_block(e)) e.vsp = k_bump_throw;

    bool right = e.gotodir == 1;
    bool left = !right;
    if (hero_beyond(e, v.rest_distance)) {
        right = left = false;
        e.hsp = e.vsp = 0;
    }

    if (right) e.motionspd = std::min(e.motionspd + e.accel, e.walksp);
    if (left) e.motionspd = std::max(e.motionspd - e.accel, -e.walksp);
    if (rt::lt(e.motionspd, 0) && !left) e.motionspd += e.accel;
    if (rt::gt(e.motionspd, 0) && !right) e.motionspd -= e.accel;
    if (rt::gt(e.motionspd, 0)) {
        e.hsp = e.motionspd;
        e.dir = 1;
        e.image_xscale = std::abs(e.image_xscale);
    } else if (rt::lt(e.motionspd, 0)) {
        e.hsp = e.motionspd;
        e.dir = -1;
        e.image_xscale = -std::abs(e.image_xscale);
    }
    if (!left && !right && rt::le(std::abs(e.motionspd), e.accel)) e.hsp = 0;

    // Horizontal move: creep up to a wall, then stop
    if (e.place_meeting<solid>(e.x + e.hsp, e.y)) {
        if (e.hsp != 0) {
            const double step = e.hsp > 0 ? 1 : -1;
            creep<solid>(e, static_cast<int>(step), 0, std::abs(e.hsp));
        }
        e.hsp = e.motionspd = 0;
    }
    e.x += e.hsp;

    // Only the landing sets it again, so gravity acts on a standing walker too
    e.grounded = 0;
    e.vsp += e.grav;

    // Ceiling: bump one block, creep up to it
    if (!v.has(no_ceiling) && rt::lt(e.vsp, 0) && e.place_meeting<solid>(e.x, e.y + e.vsp)) {
        if (!v.has(no_head_bump))
            bump_block_overhead(e, e.vsp);
        creep<solid>(e, 0, -1, -e.vsp);
        e.vsp = 0;
    }
    if (v.has(lands_on_blocks)) land<block>(e);
    else land<solid>(e);
    e.y += e.vsp;
    e.vsp = std::min(e.vsp, k_fall_cap);  // capped after the move

    if (flies) return;  // a flyer keeps its kind's own art and animation
    if (e.grounded == 1) {
        show_art(e, e.hsp != 0 ? e.spriterun : e.spriteidle);
        e.image_speed = e.animsp;
    } else {
        e.sprite_index = e.spritejump;
        e.image_index = airborne_frame(e.vsp);
        e.image_speed = 0;
    }
}

bool walker_death(enemy_body& e, const WalkerValues& v) {
    int& flag = v.has(dies_by_dead) ? e.dead : e.death;
    if (!v.has(no_fall_death) && rt::gt(e.y, rt::room_height())) flag = 1;
    if (rt::le(e.hp, 0)) flag = 1;
    if (flag != 1) return false;
    leave_corpse(e, e.spritedead, v.corpse_scale);
    e.destroy();
    return true;
}

void leave_corpse(const enemy_body& e, int sprite, CorpseScale scale) {
    npc_death* corpse = rt::create<npc_death>(e.x, e.y);
    if (!corpse) return;
    corpse->sprite_index = sprite;
    if (scale == CorpseScale::own) {
        corpse->image_xscale = e.image_xscale;
        corpse->image_yscale = e.image_yscale;
    } else if (scale == CorpseScale::half) {
        corpse->image_xscale = corpse->image_yscale = 0.5;
    }
}
