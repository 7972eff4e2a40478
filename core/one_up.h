// one_up: the extra life. It moves right at 3.5 px a step, falls when no solid
// lies 5 px below its origin (the feet), passes through walls, and gives a life
// and 1000 points; taking one pops the others.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class player;

class one_up final : public rt::Instance {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_step() override;
    void on_player(player& hero);
};
