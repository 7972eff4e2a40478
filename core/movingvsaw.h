// movingvsaw: a spinning saw moving down at 4 px a step; otherwise as the
// horizontal saw (markers only, kills the hero and enemies on touch).
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class npc;
class player;

class movingvsaw final : public rt::Instance {
public:
    double xmov = 0, ymov = 4;  // signed px a step on each axis

    static void collisions(rt::Collisions& c);
    void on_step() override;
    void on_player(player& hero);
    void on_npc(npc& enemy);
};
