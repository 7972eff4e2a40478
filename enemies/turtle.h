// turtle: a walker that hurts the hero on every step of contact by itself and
// dies only by its own flag `dead` (shots, falling out, an invincible hero, the
// goal, a revive): a stomp bounces the hero off it, and neither the pet nor the
// saws kill it.
// Room data: the built-ins.
#pragma once

#include "enemies/walker.h"
#include "enemies/walker_table.h"

class player;

class turtle final : public walker {
public:
    turtle() : walker(walker_table::turtle) {}
    static void collisions(rt::Collisions& c);
    void on_player(player& hero);
};
