// npc_death: the falling corpse an enemy leaves. Its creator sets its art and,
// for some kinds, its scales right after creation.
// It jumps up, falls under gravity through everything, holds its third frame
// once its animation has played, and goes once it has fallen out of sight.
// Room data: none (only code creates it).
#pragma once

#include "runtime/runtime.h"

class npc_death final : public rt::Instance {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};
