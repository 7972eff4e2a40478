/*
 * Moves the saw first and spins it second in each step, and sets death on a player or npc it
 * touches.
 */
#include "core/movinghsaw.h"

#include "core/movingh.h"
#include "core/player.h"
#include "core/npc.h"

namespace {
constexpr double k_spin = 5;  // degrees a step, counterclockwise
}

// Alternates the collision mask between the two saw sprites, one swap a step; a mask that is
// neither of them stays as it is.
void saw_spin(rt::Instance& saw) {
    saw.image_angle += k_spin;
    const int a = rt::sprite("spr_saw"), b = rt::sprite("spr_saw2");
    // The mask starts as the own sprite (spr_saw).
    const int mask = saw.mask_index < 0 ? saw.sprite_index : saw.mask_index;
    if (mask == a) saw.mask_index = b;
    else if (mask == b) saw.mask_index = a;
}

void movinghsaw::collisions(rt::Collisions& c) {
    c.add(&movinghsaw::on_player);
    c.add(&movinghsaw::on_npc);
}

void movinghsaw::on_step() {
    platform_step(*this, xmov, ymov, false);
    saw_spin(*this);
}

void movinghsaw::on_player(player& hero) { hero.death = 1; }

void movinghsaw::on_npc(npc& enemy) { enemy.death = 1; }
