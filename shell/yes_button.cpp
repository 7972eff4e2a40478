/*
 * Keeps Yes at its place in the dialog and moves the focus. Each step handles the arrow keys
 * before the focus loop, so the loop runs with the swap already made.
 */
#include "shell/yes_button.h"

#include "shell/focus_navigation.h"
#include "shell/localization.h"
#include "shell/no_button.h"
#include "shell/question.h"

namespace {

// Left or Right swaps the focus between the dialog's Yes and No, in every mode.
void flip_focus(yes_button& yes, const question* q) {
    // Both flags are inverted, not assigned, so one button holds the focus only if they differed
    // before.
    yes.selected = !yes.selected;
    if (q)
        if (no_button* no = rt::find<no_button>(q->no)) no->selected = !no->selected;
}
}  // namespace

void yes_button::on_create() {
    Button::on_create();
    take_first_focus();
    text = localized_text(38);
}

void yes_button::on_alarm(int n) {
    if (n != k_press_look_alarm) return;
    selected = old_selected = true;
    press_look();
}

void yes_button::on_step() {
    const question* q = dialog_box();
    if (q) y = q->y + question::k_button_dy;
    const rt::Input& in = rt::input();
    if (in.key_pressed(rt::key::left)) flip_focus(*this, q);
    // Left and Right pressed in the same step swap twice and leave the focus unchanged.
    if (in.key_pressed(rt::key::right)) flip_focus(*this, q);
    if (keyboard_focus_mode()) run_focus_loop();
}
