// candy_explosion: the pop a taken candy or extra life turns into. It stops,
// plays its animation on from the frame it took over, and goes at its end.
// Room data: none (only code makes it).
#pragma once

#include "runtime/runtime.h"

class candy_explosion final : public rt::Instance {
public:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};
