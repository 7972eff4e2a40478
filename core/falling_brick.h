// falling_brick: a cracked slab that starts to fall once the hero steps on its
// middle, ever faster and through everything, and is never removed. Each step
// the hero touches the strip above it gives the hero its two air jumps back.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class falling_brick final : public solid {
public:
    void on_step() override;
};
