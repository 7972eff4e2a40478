// powerup_hd: the candy that makes the hero big. It moves right at 3.5 px a
// step, falls when no solid is below, passes through walls and stays until
// taken; taking one pops every candy in the room.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class player;

class powerup_hd final : public rt::Instance {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_step() override;
    void on_player(player& hero);
};
