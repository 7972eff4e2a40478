// movingvsaw: a spinning saw (core/saw.h) that starts moving down at 4 px a step.
// Room data: no properties of its own.
#pragma once

#include "core/saw.h"

class movingvsaw final : public saw {
public:
    movingvsaw() : saw(0, k_saw_speed) {}
};
