// brickhd_star: the star brick. A bump plays sfx_break, turns it into a used
// block and releases a star 64 px above it.
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class brickhd_star final : public block {
public:
    void on_step() override;
};
