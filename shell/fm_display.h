// fm_display: the display controller, created once in the boot room and kept
// for the whole game. Its creation sets the display globals and the audio
// unlock stage, reseeds the random generator and moves on to the next room in
// room order, the title rm_press.
#pragma once

#include "runtime/runtime.h"

class fm_display final : public rt::Instance {
public:
    void on_create() override;
    void on_draw() override {}
};

// True unless the operating system is Windows, macOS or Linux.
bool fm_mobile();
