#include "shell/no_button.h"

#include "shell/localization.h"
#include "shell/question.h"

void no_button::on_create() {
    Button::on_create();
    text = localized_text(39);
}

// Nothing arms it; it would give the press look.
void no_button::on_alarm(int n) {
    if (n == k_press_look_alarm) press_look();
}

void no_button::on_step() {
    if (const question* q = dialog_box()) y = q->y + question::k_button_dy;
}
