// solid: ground, walls and ceilings for every collision test of the hero, the
// enemies, the pickups and the moving platforms. Every kind anything stands on
// (one-way platforms, blocks, the falling brick, moving platforms) derives from
// it; it is also the wall that stops shots and hazard projectiles.
// Room data: the built-ins only (image_index picks the look: 0 grass top, 1 earth).
#pragma once

#include "runtime/runtime.h"

class solid : public rt::Instance {
public:
    // Ground holds the frame the room gives it.
    void on_create() override { image_speed = 0; }
};
