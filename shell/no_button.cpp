#include "shell/no_button.h"

#include "shell/localization.h"
#include "shell/question.h"

namespace {
constexpr double k_dy = 260;  // below the dialog's centre
}

void no_button::on_create() {
    Button::on_create();
    text = std::string(localization(39).value_or(""));
}

// Nothing arms it; it would give the press look.
void no_button::on_alarm(int n) {
    if (n == k_press_look_alarm) press_look();
}

void no_button::on_step() {
    if (const question* q = dialog_box()) y = q->y + k_dy;
}
