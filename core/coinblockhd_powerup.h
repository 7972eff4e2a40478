// coinblockhd_powerup: the animated power-up block; it reacts to a bump as the
// power-up brick does (candy for a small hero, shot power-up for a big one).
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class coinblockhd_powerup final : public block {
public:
    void on_create() override;
    void on_step() override;
};
