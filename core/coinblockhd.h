// coinblockhd: the coin block. A bump plays sfx_coin, pays one coin through a
// popping coin and leaves a used block in its place that knocks silently once.
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class coinblockhd final : public block {
public:
    void on_create() override;
    void on_step() override;
};
