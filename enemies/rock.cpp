/*
 * Aims once in on_create and then ends by one route: the timers and the wall only call destroy,
 * and on_destroy makes the sound and the fragments. The two alarms run side by side, and whichever
 * ends first removes the rock.
 */
#include "enemies/rock.h"

#include <algorithm>

#include "core/player.h"
#include "enemies/rockpiece.h"
#include "core/solid.h"
#include "enemies/thrower_facing.h"
#include "enemies/mole_states.h"
#include "shell/sounds.h"

namespace {
constexpr double k_hp = 10;
constexpr double k_drop = 30;         // px below where the mole made it
constexpr double k_aim_above = 20;    // px above the hero
constexpr double k_speed = 8;
constexpr double k_anim = 0.33;
constexpr int k_life_steps = 240;
constexpr int k_touch_steps = 3;
constexpr int k_life_alarm = 0, k_touch_alarm = 1;
// Burst: six fragments around the rock, flung by its own motion.
constexpr int k_fragments = 6;
constexpr double k_spread_x = 10, k_spread_y = 14, k_spread = 20;
constexpr double k_max_hspeed = 8, k_max_vspeed = 10;
constexpr double k_fling_x = 10, k_fling_y = 12, k_fling_y_spread = 15;
}  // namespace

void rock::collisions(rt::Collisions& c) {
    c.add(&rock::on_solid);
    c.add(&rock::on_player);
}

void rock::on_create() {
    hp = k_hp;
    grounded = 0;
    // Comes before the aiming, so the direction is taken from the lowered position.
    y += k_drop;
    const player* hero = rt::first<player>();
    if (!hero) {
        // Must be set before destroy, because on_destroy reads it.
        m_silent = true;
        destroy();
        return;
    }
    move_towards_point(hero->x, hero->y - k_aim_above, k_speed);
    image_xscale = thrower_facing<mole_attack>();
    image_speed = k_anim;
    alarm[k_life_alarm] = k_life_steps;
}

void rock::on_alarm(int n) {
    if (n == k_life_alarm || n == k_touch_alarm) destroy();
}

void rock::on_solid(solid&) {
    destroy();
}

void rock::on_player(player&) {
    // Without this, each step of contact would restart the 3 steps and put off the burst.
    if (m_touched) return;
    m_touched = true;
    alarm[k_touch_alarm] = k_touch_steps;
}

void rock::on_destroy() {
    if (m_silent) return;
    play_sound("sfx_damage");
    for (int i = 0; i < k_fragments; ++i) {
        rockpiece* piece = rt::create<rockpiece>(x - k_spread_x + rt::irandom(k_spread),
                                                 y - k_spread_y + rt::irandom(k_spread));
        // At hspeed 8 the sum runs from -6 to 14 and is cut to 8; only the positive side is
        // limited, so leftward speed is not.
        piece->hspeed = std::min(k_max_hspeed, hspeed / 2 - k_fling_x + rt::irandom(k_spread));
        piece->vspeed = std::min(k_max_vspeed, vspeed - k_fling_y + rt::irandom(k_fling_y_spread));
    }
}
