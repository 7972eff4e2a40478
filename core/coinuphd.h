// coinuphd: the coin that pops out of a bumped coin block. It pays its coin at
// its creation (the block played the sound) and goes at the end of its animation.
// Room data: none (only code creates it).
#pragma once

#include "runtime/runtime.h"

class coinuphd final : public rt::Instance {
public:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};
