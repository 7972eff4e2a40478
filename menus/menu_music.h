// menu_music: starts the menu music unless it already plays (coming back from
// another menu screen keeps it going), and applies the saved mute.
#pragma once

#include "runtime/runtime.h"

class menu_music final : public rt::Instance {
public:
    double mute = 0;  // "mute" as read at creation
    static void fields(rt::Fields& f) { f.add("mute", &menu_music::mute); }

    void on_create() override;
    void on_draw() override {}
};
