/*
 * Moves before it spins in each step, borrowing saw_spin from the horizontal saw; a player or npc
 * it touches gets death 1.
 */
#include "core/movingvsaw.h"

#include "core/movingh.h"
#include "core/movinghsaw.h"
#include "core/player.h"
#include "core/npc.h"

void movingvsaw::collisions(rt::Collisions& c) {
    c.add(&movingvsaw::on_player);
    c.add(&movingvsaw::on_npc);
}

void movingvsaw::on_step() {
    platform_step(*this, xmov, ymov, false);
    saw_spin(*this);
}

void movingvsaw::on_player(player& hero) { hero.death = 1; }

void movingvsaw::on_npc(npc& enemy) { enemy.death = 1; }
