// miner: a stationary thrower facing the hero; it lobs dynamite.
// Minimal so far: the facing (`npc::dir`, 1 at creation) its dynamite reads;
// its throw cycle and death form come with the enemies.
#pragma once

#include "core/npc.h"

class miner final : public npc {
public:
    void on_create() override { dir = 1; }
};
