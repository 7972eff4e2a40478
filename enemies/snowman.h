// snowman: a stationary thrower facing the hero; it throws snowballs.
// Minimal so far: the facing (`npc::dir`, 1 at creation) its snowballs read;
// its throw cycle and death form come with the enemies.
#pragma once

#include "core/npc.h"

class snowman final : public npc {
public:
    void on_create() override { dir = 1; }
};
