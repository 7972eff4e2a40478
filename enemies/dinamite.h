// dinamite: the dynamite a miner lobs toward a point 500 px above the hero. It
// falls back under gravity; 300 steps after it was thrown, or when it touches a
// wall, every dynamite in the room explodes at once. An enemy (an npc) with 3
// hit points for the contact rule and the shot.
// Room data: none (only code creates it).
#pragma once

#include "core/npc.h"

class solid;

class dinamite final : public npc {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_alarm(int n) override;
    void on_solid(solid& wall);
};

// Turns every dynamite in the room into an explosion at its own place.
void explode_all_dinamite();
