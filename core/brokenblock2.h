// brokenblock2: a piece of a burst hard brick; it behaves as a brick piece does
// (holds its frame, goes 50 px under the room).
// Room data: none (only code creates it).
#pragma once

#include "runtime/runtime.h"

class brokenblock2 final : public rt::Instance {
public:
    void on_create() override { image_speed = 0; }
    void on_step() override;
};
