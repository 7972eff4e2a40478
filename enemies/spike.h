// spike: the stinger a bee drops. It falls from rest through everything, plays
// its animation once and goes below y 3000. For the hero's contact rule and the
// shot it is an enemy (an npc) with 1 hit point, but neither a stomp nor a shot
// removes it.
// Room data: none (only code creates it).
#pragma once

#include "core/npc.h"

class spike final : public npc {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};
