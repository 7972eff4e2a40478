// The plant's cycle: idle, then hidden and back, or a bite when touched.
#include "enemies/plant.h"

#include "core/fireball.h"
#include "core/player.h"
#include "enemies/hero_facing.h"
#include "enemies/walker_step.h"
#include "enemies/walker_table.h"

namespace {
constexpr int k_idle_steps = 180;
constexpr int k_hidden_steps = 120;
constexpr double k_state_anim = 0.2;
constexpr double k_bite_anim = 0.3;
constexpr double k_sunk_frame = 7;
constexpr double k_shot_score = 300;
constexpr double k_star_score = 200;
constexpr double k_star_bounce = 4;  // the hero is thrown up by a quarter of his jump speed

// A shot that touches the plant is used up and scores; idle and biting plants die of it.
void take_shot(plant& p, fireball& shot) {
    shot.destroy();
    p.death = 1;
    rt::score() += k_shot_score;
}
}  // namespace

// ---- plant_idle

void plant_idle::collisions(rt::Collisions& c) {
    c.add(&plant_idle::on_player);
    c.add(&plant_idle::on_fireball);
}

void plant_idle::on_create() {
    walker_create(*this, walker_table::plant_idle);
    alarm[k_hide_alarm] = k_idle_steps;
}

void plant_idle::on_step() {
    walker_move(*this, walker_table::plant_idle);
    face_hero(*this, dir);
    walker_death(*this, walker_table::plant_idle);
}

void plant_idle::on_alarm(int n) {
    if (n == k_hide_alarm) change_to<plant_hide>();
}

void plant_idle::on_player(player&) { change_to<plant_attack>(); }

void plant_idle::on_fireball(fireball& shot) { take_shot(*this, shot); }

// ---- plant_hide

void plant_hide::on_create() {
    image_speed = k_state_anim;
    image_index = 0;
    change = 0;
}

void plant_hide::on_alarm(int n) {
    if (n == k_appear_alarm) change_to<plant_appear>();
}

void plant_hide::on_animation_end() {
    if (change == 0) {
        alarm[k_appear_alarm] = k_hidden_steps;
        change = 1;
    }
    image_speed = 0;
    image_index = k_sunk_frame;
}

// ---- plant_appear

void plant_appear::collisions(rt::Collisions& c) { c.add(&plant_appear::on_fireball); }

void plant_appear::on_create() {
    image_speed = k_state_anim;
    image_index = 0;
}

void plant_appear::on_animation_end() { change_to<plant_idle>(); }

// The flag it sets is cleared again by the idle state's create: the shot is absorbed.
void plant_appear::on_fireball(fireball& shot) { take_shot(*this, shot); }

// ---- plant_attack

void plant_attack::collisions(rt::Collisions& c) {
    c.add(&plant_attack::on_player);
    c.add(&plant_attack::on_fireball);
}

void plant_attack::on_create() {
    image_speed = k_bite_anim;
    image_index = 0;
    death = 0;
}

void plant_attack::on_step() {
    if (death != 1) return;
    leave_corpse(*this, rt::sprite("spr_plant_dead"), CorpseScale::none);
    destroy();
}

void plant_attack::on_animation_end() { change_to<plant_idle>(); }

void plant_attack::on_player(player& hero) {
    hero.hurt();
    if (hero.invincible != 1) return;
    rt::each<plant_attack>([](plant_attack& p) { p.death = 1; });
    rt::score() += k_star_score;
    hero.vsp = hero.jumpsp / k_star_bounce;
    hero.thrown = 1;
}

void plant_attack::on_fireball(fireball& shot) { take_shot(*this, shot); }
