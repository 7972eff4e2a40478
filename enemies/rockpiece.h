// rockpiece: a fragment of a burst rock. A random frame, size and angle; it
// spins, falls through everything and goes 500 px under the room.
// Room data: none (only code creates it).
#pragma once

#include "runtime/runtime.h"

class rockpiece final : public rt::Instance {
public:
    void on_create() override;
    void on_step() override;
};
