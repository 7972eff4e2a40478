// laser_crash: the horizontal laser beam; the laser switch removes it as it
// removes `laser`. A wall like `laser`, animating likewise.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class laser_crash final : public solid {
public:
    void on_create() override;
};
