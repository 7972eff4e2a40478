/*
 * Registers one handler for player, which sets death without looking at hp.
 */
#include "core/instadeath.h"

#include "core/player.h"

void instadeath::collisions(rt::Collisions& c) { c.add(&instadeath::on_player); }

void instadeath::on_player(player& hero) { hero.death = 1; }
