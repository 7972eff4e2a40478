// movingh: a horizontal moving platform, drawn and colliding at 0.3. It moves
// right at 2 px a step and reverses at a solid or a turnaround marker ahead;
// the hero copies `xmov` while it rides it. `platform_step` is the motion the
// vertical platform and the saws share.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class movingh final : public solid {
public:
    double xmov = 2, ymov = 0;  // signed px a step on each axis

    void on_create() override;
    void on_step() override;
};

// One step of a platform or saw: reverse each axis at a solid ahead (when
// `turn_at_solids`) and then at a turnaround marker ahead, then move.
void platform_step(rt::Instance& self, double& xmov, double& ymov, bool turn_at_solids);
