// movinghsaw: a spinning saw (core/saw.h) that starts moving right at 4 px a step.
// Room data: no properties of its own.
#pragma once

#include "core/saw.h"

class movinghsaw final : public saw {
public:
    movinghsaw() : saw(k_saw_speed, 0) {}
};
