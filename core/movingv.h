// movingv: a vertical moving platform the hero rides.
// Minimal so far: the step it publishes; its motion is still to come.
#pragma once

#include "core/solid.h"

class movingv final : public solid {
public:
    double xmov = 0, ymov = 2;  // signed px a step on each axis
};
