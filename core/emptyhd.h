// emptyhd: the used block. Power-up blocks and the star brick turn into one when
// bumped, and the coin block leaves one in its place. A bump is a 10-step knock
// with sfx_hit (silent the first time after a coin block); the hero's culling
// keeps every used block active.
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class emptyhd final : public block {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};
