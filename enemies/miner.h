// miner: a stationary thrower facing the hero; it lobs dynamite. The kind holds
// only its facing (`npc::dir`, 1 at creation), which its dynamite reads.
#pragma once

#include "core/npc.h"

class miner final : public npc {
public:
    void on_create() override { dir = 1; }
};
