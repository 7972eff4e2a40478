// spring: bounces the hero up. It rests on frame 0, drawn and colliding at 0.5;
// the hero starts its bounce by setting its animation speed, and at the end of
// the animation it rests again.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class spring final : public rt::Instance {
public:
    void on_create() override;
    void on_animation_end() override;
};
