// brick_1up: a brick that, bumped, plays sfx_break, turns into a used block
// and releases a shot power-up whatever the hero's size.
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class brick_1up final : public block {
public:
    void on_step() override;
};
