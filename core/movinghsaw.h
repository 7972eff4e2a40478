// movinghsaw: a spinning saw moving right at 4 px a step. It passes through
// solids and reverses only at turnaround markers; touching it kills the hero
// (whatever its size or star power) and any enemy.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class npc;
class player;

class movinghsaw final : public rt::Instance {
public:
    double xmov = 4, ymov = 0;  // signed px a step on each axis

    static void collisions(rt::Collisions& c);
    void on_step() override;
    void on_player(player& hero);
    void on_npc(npc& enemy);
};

// The saws' spin and their alternating mask (spr_saw <-> spr_saw2), one step.
void saw_spin(rt::Instance& saw);
