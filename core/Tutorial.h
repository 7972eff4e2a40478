// Tutorial: a tap-to-close message panel. It drops in from above the view and
// one step after its creation holds every other instance still; a press on it
// sends it up and off the screen, lets the room run again (with a FrameSkip)
// and then it goes. "#" in its text breaks the line.
// Room data: no properties of its own.
#pragma once

#include <string>

#include "runtime/runtime.h"

class Tutorial final : public rt::Instance {
public:
    std::string text;
    bool close = false;
    double target_y = 0;  // where it rests
    uint32_t text_colour = 0;
    bool reactivated = false;  // the room runs again (done once)

    void on_create() override;
    void on_alarm(int n) override;
    void on_left_press() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_end() override;
};
