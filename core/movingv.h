// movingv: a vertical moving platform, drawn and colliding at 0.3. It moves
// down at 2 px a step and reverses at a solid or a turnaround marker ahead;
// the hero rides it by copying `ymov` (without gravity meanwhile).
// Room data: "xmov", "ymov" (signed px a step; defaults 0 and 2).
#pragma once

#include "core/solid.h"

class movingv final : public solid {
public:
    double xmov = 0, ymov = 2;  // signed px a step on each axis

    static void fields(rt::Fields& f);
    void on_create() override;
    void on_step() override;
};
