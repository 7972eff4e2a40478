// fm_display: the display controller, created once in the boot room and kept
// for the whole game. Its creation sets the display globals, reseeds the random
// generator and moves on to the next room in room order, the title rm_press.
// It fits the canvas to the window and unlocks audio in its steps.
#pragma once

#include "runtime/runtime.h"

class fm_display final : public rt::Instance {
public:
    double fm_dpi = 1;  // device pixel ratio at the last size change

    void on_create() override;
    void on_draw() override {}
};

// True unless the operating system is Windows, macOS or Linux.
bool fm_mobile();
