// movingh: a horizontal moving platform the hero rides.
// Minimal so far: the step it publishes; its motion is still to come.
#pragma once

#include "core/solid.h"

class movingh final : public solid {
public:
    double xmov = 2, ymov = 0;  // signed px a step on each axis
};
