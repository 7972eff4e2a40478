// instadeath: a kill zone (spikes); touching it kills the hero whatever its
// size or star power.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class player;

class instadeath final : public rt::Instance {
public:
    static void collisions(rt::Collisions& c);
    void on_player(player& hero);
};
