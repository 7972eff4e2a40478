/*
 * Carries a click to the dialog by id and paints the button late. The base handler restores the
 * resting look before the dialog hears of the click, and a dialog that no longer exists just
 * leaves the click without an answer.
 */
#include "shell/dialog_button.h"

#include "shell/focus_navigation.h"
#include "shell/question.h"

namespace {
const uint32_t k_label_shadow = rt::make_colour_rgb(255, 176, 98);
const uint32_t k_label_colour = rt::make_colour_rgb(64, 11, 3);
constexpr double k_label_shadow_offset = 3;
}  // namespace

question* DialogButton::dialog_box() const { return rt::find<question>(dialog); }

void DialogButton::answer_click(int first, int second) {
    if (!pressed) return;
    Button::on_left_release();
    if (question* q = dialog_box()) {
        q->event_user(first);
        q->event_user(second);
    }
}

void DialogButton::take_first_focus() {
    if (!keyboard_focus_mode()) return;
    // Setting both makes the next focus loop see no change of focus.
    selected = old_selected = true;
    alarm[k_press_look_alarm] = 1;
}

void DialogButton::on_draw_end() {
    draw_button_picture(*this, selected);
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    const double s = image_xscale;
    const std::string text = label();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_colour(k_label_shadow);
    // The offset follows the scale: 2.7 px at 0.9.
    d.text_transformed(x + k_label_shadow_offset * s, y + k_label_shadow_offset * s, text, s, s, image_angle);
    d.set_colour(k_label_colour);
    d.text_transformed(x, y, text, s, s, image_angle);
    d.set_state(saved);
}
