/*
 * Drives keyboard and gamepad focus over the live Buttons. A screen's navigator moves its cell
 * with move_focus_cell, sets selected on that cell's Buttons and then calls run_focus_loop, which
 * finds a focus gain by comparing selected with the old_selected it stored on the previous step.
 * Selection must be up to date before the loop runs, or the look and the Enter or Space action lag
 * a step behind.
 */
#include "shell/focus_navigation.h"

#include "shell/Button.h"
#include "shell/globals.h"
#include "shell/sounds.h"

namespace {
constexpr int k_focus_priority = 2;
}

bool keyboard_focus_mode() { return !global::mobile || global::gamepad; }

void run_focus_loop(FocusLoop loop) {
    const rt::Input& in = rt::input();
    const bool activate = in.key_pressed(rt::key::enter) || in.key_pressed(rt::key::space);
    rt::each<Button>([&](Button& b) {
        if (b.selected) {
            b.pressed = true;
            if (!b.old_selected) {
                if (loop.tick_on_gain) play_sound("sfx_doublejump", k_focus_priority);
                b.press_look();
            }
            if (activate) {
                rt::perform(b, rt::Event::left_release);
                play_sound(loop.activate_sound, k_focus_priority);
                // Leaves the lambda for this button only; the lines below must not touch an
                // instance its own release handler destroyed.
                if (!b.alive()) return;  // its action removed it
            }
        }
        b.old_selected = b.selected;
        // Every step for every unfocused button: its rest tweens restart and ease it back a step at a time.
        if (!b.old_selected) rt::perform(b, rt::Event::mouse_leave);
    });
}

int move_focus_cell(int cell, int count, bool horizontal) {
    if (count <= 0) return cell;
    const rt::Input& in = rt::input();
    const int back = horizontal ? rt::key::left : rt::key::up;
    const int ahead = horizontal ? rt::key::right : rt::key::down;
    // With count 3, back from cell 0 gives 2 and ahead from 2 gives 0. Both keys in one step are
    // applied in turn and cancel out.
    if (in.key_pressed(back)) cell = cell <= 0 ? count - 1 : cell - 1;
    if (in.key_pressed(ahead)) cell = cell >= count - 1 ? 0 : cell + 1;
    return cell;
}

void clear_button_focus() {
    rt::each<Button>([](Button& b) { b.selected = false; });
}
