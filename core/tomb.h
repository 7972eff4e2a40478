// tomb: a decoration; it holds the frame the room gives it (0 round, 1 cross, 2 broken).
// Room data: the built-ins only.
#pragma once

#include "runtime/runtime.h"

class tomb final : public rt::Instance {
public:
    void on_create() override { image_speed = 0; }
};
