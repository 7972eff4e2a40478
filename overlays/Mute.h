// Mute: the pause menu's sound toggle. The menu makes it when it freezes the
// level; it slides in beside the menu, keeps the master gain on save key
// "mute" every step, flips it on any release over it, and flies up with the
// menu after resume. It draws again in the draw-end pass, over the dimming.
//
// The rules both sound toggles share are declared below: "mute" 1 is sound
// off (master gain 0, frame 0), anything else sound on (gain 1, frame 1).
#pragma once

#include "shell/Button.h"

class Mute final : public Button {
public:
    int mute = 0;         // 1 sound off, 0 sound on
    double target_y = 0;  // rest y

    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_left_release() override;
    void on_draw_end() override;
};

// "mute" as a toggle holds it: 1, or 0 for anything else (default 0).
int read_mute();
// The master gain and the toggle's frame for `mute`.
void apply_mute(rt::Instance& toggle, int mute);
// The other setting, written to "mute" and returned.
int flip_mute(int mute);
