// hit: the spark a shot leaves where it ends; it plays its animation once.
// Room data: none (only code creates it).
#pragma once

#include "runtime/runtime.h"

class hit final : public rt::Instance {
public:
    void on_animation_end() override { destroy(); }
};
