/*
 * Shows a message panel that freezes the room until it is pressed. Creation arms an alarm that
 * deactivates the other instances; the press only sets close, and on_step does the rest. Meanwhile
 * on_end_step goes on easing y towards target_y, even while the panel leaves.
 */
#include "core/Tutorial.h"

#include <algorithm>

#include "core/FrameSkip.h"
#include "shell/approach.h"

namespace {
constexpr int k_freeze_alarm = 0;
constexpr int k_freeze_delay = 1;
constexpr double k_slide = 0.15;
constexpr double k_lift = 5;          // px a step added to the upward speed once closed
constexpr double k_gone_above = -750;
constexpr int k_text_r = 36, k_text_g = 9, k_text_b = 4;
constexpr char k_line_break = '#';
}  // namespace

void Tutorial::on_create() {
    const rt::RoomArea view = rt::view_area();
    x = view.x + view.width / 2;
    target_y = view.height / 2;
    y = -view.height;
    text_colour = rt::make_colour_rgb(k_text_r, k_text_g, k_text_b);
    alarm[k_freeze_alarm] = k_freeze_delay;
}

void Tutorial::on_alarm(int n) {
    if (n == k_freeze_alarm) rt::deactivate_all_but(*this);
}

void Tutorial::on_left_press() { close = true; }

void Tutorial::on_step() {
    if (!close) return;
    // The speed builds up (-5, -10, -15) because on_end_step still pulls the panel back each step.
    vspeed -= k_lift;
    // Without this flag every closing step would create another FrameSkip. It runs before the
    // destroy below, so the room is active again by then.
    if (!reactivated) {
        reactivated = true;
        rt::activate_all();
        rt::create<FrameSkip>(x, y);
    }
    if (y < k_gone_above) destroy();
}

void Tutorial::on_end_step() { y = smooth_approach(y, target_y, k_slide); }

void Tutorial::on_draw_end() {
    draw_self();
    // Works on a copy, so text keeps its '#' marks.
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), k_line_break, '\n');
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.text_full(x, y, lines, -1, -1, 1, 1, 0, text_colour, 1);
    d.set_state(saved);
}
