// movingh: a horizontal moving platform, drawn and colliding at 0.3. It moves
// right at 2 px a step and reverses at a solid or a turnaround marker ahead;
// the hero copies `xmov` while it rides it.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class movingh final : public solid {
public:
    double xmov = 2, ymov = 0;  // signed px a step on each axis

    void on_create() override;
    void on_step() override;
};
