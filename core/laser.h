// laser: a vertical laser beam that bars the way until a laser switch removes
// it. It counts as a wall (a solid); its own behaviour is only its animation.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class laser final : public solid {
public:
    void on_create() override;
};
