// The keyboard and gamepad focus over a screen's buttons. Every screen's
// navigator keeps a focused cell, marks the Buttons of that cell `selected`
// and runs the focus loop; the gamepad bridge turns the pad into the arrow
// keys and Space outside play, so the pad needs nothing here.
#pragma once

#include <string_view>

class Button;

// Navigators act only in keyboard-focus mode: no touch device, or a gamepad connected.
bool keyboard_focus_mode();

struct FocusLoop {
    bool tick_on_gain = true;                   // sfx_doublejump when a button gains the focus
    std::string_view activate_sound = "sfx_coin";  // after Enter or Space has run a release handler
};

// Over every Button in instance order: the focused ones are armed, given the
// press look on a focus gain and released by Enter or Space; the others get
// their pointer-leave handler (the rest look), every step.
void run_focus_loop(FocusLoop loop = {});
// Moves `cell` (0..count-1) by the arrow keys pressed this step, wrapping at
// both ends: Left/Right when `horizontal`, else Up/Down.
int move_focus_cell(int cell, int count, bool horizontal);
// Clears `selected` on every Button.
void clear_button_focus();
