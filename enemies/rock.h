// rock: the rock a mole throws toward a point 20 px above the hero. It bursts
// into six fragments with sfx_damage whenever it is removed: 240 steps after the
// throw, at a wall, 3 steps after it first touches the hero, or by the goal.
// An enemy (an npc) with 10 hit points for the contact rule and the shot.
// Room data: none (only code creates it).
#pragma once

#include "core/npc.h"

class player;
class solid;

class rock final : public npc {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_solid(solid& wall);
    void on_player(player& hero);

private:
    bool m_silent = false;    // removed at creation for want of a hero: no burst
    bool m_touched = false;   // the hero's first touch started the 3-step timer
};
