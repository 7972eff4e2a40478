// tutorialBox: a hint's trigger box, invisible in play and stretched by the room
// data over the hero's way. Touching the hero fades the current hint and, unless
// its number is -1, places the box's hint; then the box goes.
// Room data: `tutorial`.
#pragma once

#include "runtime/runtime.h"

class player;

class tutorialBox final : public rt::Instance {
public:
    int tutorial = 0;  // hint 1..8, or -1: only clear the current hint (room data)

    static void fields(rt::Fields& f) { f.add("tutorial", &tutorialBox::tutorial); }
    static void collisions(rt::Collisions& c);
    void on_player(player& hero);
};
