/*
 * Aims once at creation; after that a wall only flips one part of the speed. Alarm 0 holds the
 * life left and alarm 1 the pause between bounces.
 */
#include "enemies/alien_fireball.h"

#include "core/hit.h"
#include "core/player.h"
#include "core/solid.h"

namespace {
constexpr double k_hp = 1;
constexpr double k_speed = 8;
constexpr double k_anim = 0.33;
constexpr int k_life_steps = 200;
constexpr int k_life_after_touch = 10;
constexpr int k_lock_steps = 5;
constexpr double k_floor_offset = 32;  // a wall this far above or below is a floor or ceiling
constexpr int k_life_alarm = 0, k_lock_alarm = 1;
}  // namespace

void alien_fireball::collisions(rt::Collisions& c) {
    c.add(&alien_fireball::on_solid);
    c.add(&alien_fireball::on_player);
}

void alien_fireball::on_create() {
    hp = k_hp;
    grounded = 0;
    image_speed = k_anim;
    alarm[k_life_alarm] = k_life_steps;
    // Without a hero it stays where it is for its life.
    if (const player* hero = rt::first<player>()) move_towards_point(hero->x, hero->y, k_speed);
}

void alien_fireball::on_alarm(int n) {
    if (n == k_life_alarm) destroy();
    else if (n == k_lock_alarm) m_bounce_lock = false;
}

void alien_fireball::on_destroy() { rt::create<hit>(x, y); }

void alien_fireball::on_solid(solid& wall) {
    // Without the lock, a shot still overlapping the wall would be flipped back into it.
    if (m_bounce_lock) return;
    // With wall.y at 100, a shot at y 60 flips vspeed, one at y 80 hspeed.
    if (y < wall.y - k_floor_offset || y > wall.y + k_floor_offset) vspeed = -vspeed;
    else hspeed = -hspeed;
    m_bounce_lock = true;
    alarm[k_lock_alarm] = k_lock_steps;
}

// Overwrites the life left: with 4 steps to go, a touch makes it 10.
void alien_fireball::on_player(player&) { alarm[k_life_alarm] = k_life_after_touch; }
