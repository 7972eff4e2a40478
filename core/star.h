// star: the invincibility star. It flies in an arc through everything and out
// of the room; taken, it gives the hero 900 steps of star power (contact kills
// enemies, blinking) and raises the level music's pitch.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class player;

class star final : public rt::Instance {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_player(player& hero);
};
