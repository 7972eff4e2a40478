// dummy: a still copy of an instance that is about to be deactivated, so a
// frozen screen keeps its picture. No behaviour: the runtime draws its sprite;
// whoever made it removes it.
#pragma once

#include "runtime/runtime.h"

class dummy final : public rt::Instance {
public:
    void on_create() override { image_speed = 0; }  // stands still on the copied frame
};

// Leaves a dummy with `inst`'s sprite, frame, scales, angle, alpha, blend and
// depth at its position; nothing when `inst` is invisible. Returns the copy or null.
dummy* place_dummy(const rt::Instance& inst);
