// brick_poweruphd: the power-up brick. A bump plays sfx_break, turns it into a
// used block and releases a candy (hero small) or a shot power-up (hero big).
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class brick_poweruphd final : public block {
public:
    void on_step() override;
};
