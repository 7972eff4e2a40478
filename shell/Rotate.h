// Rotate: the overlay that asks a player on a phone held upright to turn it.
// The level controller makes one in portrait on mobile; it holds every other
// instance deactivated, except the display controller (the canvas's owner,
// which also takes the game through rm_flip and back), and removes itself,
// waking everything, once the browser is at least as wide as tall.
#pragma once

#include "runtime/runtime.h"

class Rotate final : public rt::Instance {
public:
    void on_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
};
