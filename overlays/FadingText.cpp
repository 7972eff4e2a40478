/*
 * Moves alpha toward a target each step, reverses at the peak, and draws the centred text in the
 * draw-end pass.
 */
#include "overlays/FadingText.h"

#include <algorithm>

#include "shell/approach.h"

namespace {
constexpr double k_depth = -100000000000;  // in front of everything
constexpr double k_fade_step = 0.0125;
// Twice full opacity: at 0.0125 a step, alpha passes 1 after 80 steps and peaks after 160.
constexpr double k_peak = 2;
// The same English text in every language.
constexpr const char* k_no_lives_text = "Sorry, you have no lives left,\nRevive or return to the main menu";
}  // namespace

void FadingText::on_create() {
    const rt::RoomArea view = rt::view_area();
    x = view.x + view.width / 2;
    y = view.y + view.height / 2;
    alpha = 0;
    alpha_target = k_peak;
    text = k_no_lives_text;
    depth = k_depth;
}

void FadingText::on_step() {
    alpha = approach(alpha, alpha_target, k_fade_step);
    if (rt::eq(alpha, k_peak)) alpha_target = 0;
    // Must follow the approach above: alpha starts at 0, so testing first would destroy the
    // message at once.
    if (rt::eq(alpha, 0)) destroy();
}

void FadingText::on_draw_end() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.text_full(x, y, text, -1, -1, 1, 1, 0, rt::c_white, std::min(alpha, 1.0));
    d.set_state(saved);
}
