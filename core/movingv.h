// movingv: a vertical moving platform, drawn and colliding at 0.3. It moves
// down at 2 px a step and reverses at a solid or a turnaround marker ahead;
// the hero rides it by copying `ymov` (without gravity meanwhile).
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class movingv final : public solid {
public:
    double xmov = 0, ymov = 2;  // signed px a step on each axis

    void on_create() override;
    void on_step() override;
};
