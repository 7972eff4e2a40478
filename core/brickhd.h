// brickhd: a brick. Any bump bursts it into four pieces, whatever the hero's
// size and whoever bumped it.
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class brickhd final : public block {
public:
    void on_step() override;
};
