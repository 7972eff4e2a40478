// snowman: a stationary thrower facing the hero; it throws snowballs. The kind
// holds only its facing (`npc::dir`, 1 at creation), which its snowballs read.
#pragma once

#include "core/npc.h"

class snowman final : public npc {
public:
    void on_create() override { dir = 1; }
};
