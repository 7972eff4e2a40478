/*
 * Player contact only sets `dead`; the walker step's death rule then removes the turtle.
 */
#include "enemies/turtle.h"

#include "core/player.h"

void turtle::collisions(rt::Collisions& c) { c.add(&turtle::on_player); }

void turtle::on_player(player& hero) {
    hero.hurt();
    if (hero.invincible == 1) dead = 1;
}
