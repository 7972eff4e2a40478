// ObjectRipple: the ring that grows and fades where a star is revealed. It
// stands where it was made, in front of the panel and the confetti, and is
// gone once it has grown past its full size (its 26th step; faded out after 17).
#pragma once

#include "runtime/runtime.h"

class ObjectRipple final : public rt::Instance {
public:
    double alphaDec = 0.03;  // alpha lost each step
    double scale = 0.4;      // both axes
    double scaleInc = 0.8;   // gained each step below scaleMax
    double scaleMax = 20;

    void on_create() override;
    void on_step() override;
};
