// fm_display: the display controller, created once in the boot room and kept
// for the whole game. Its creation sets the display globals, the display
// fitting and the page's functions and scripts, the audio unlock stage,
// reseeds the random generator and moves on to the next room in room order,
// the title rm_press. Every step it fits the canvas (shell/display_fit.h),
// runs the audio unlock (shell/audio_unlock.h) and, on desktop, keeps the
// canvas at the game's size; every begin step it hands the page the mouse.
// It is the one owner of the canvas's size and place once the game runs.
#pragma once

#include "runtime/runtime.h"

class fm_display final : public rt::Instance {
public:
    double fm_dpi = 1;  // the device pixel ratio at the last size change

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_draw() override {}
};

// True unless the operating system is Windows, macOS or Linux.
bool fm_mobile();
