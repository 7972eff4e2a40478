/*
 * Places, moves and letters a panel that the caller owns; nothing is remembered here between
 * calls. The panel is put above the view once, then slid one step per call, and texts and stars
 * are drawn at offsets from its current position, so they travel with it. Texts go through
 * in_panel_font for the drawing state and draw_two_tone for the dark and light copies.
 */
#include "overlays/end_panel.h"

#include <cmath>

#include "shell/approach.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/two_tone_text.h"

namespace {

constexpr double k_title_dx = -50, k_title_light_dy = -170, k_title_dark_dy = -175;
constexpr double k_face_light_dy = -170, k_face_dark_dy = -174;
constexpr double k_lines_dx = -20, k_light_dx = 2, k_light_dy = 3;  // the light copy's shift from the dark
constexpr double k_score_dy = -10, k_coins_dy = 80;
constexpr int k_text_score = 17, k_text_coins = 18;
// Red sits in the low byte: rgb(64, 11, 3) gives 0x030B40.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return b << 16 | g << 8 | r; }
constexpr uint32_t k_light = rgb(217, 117, 80), k_dark = rgb(64, 11, 3);

// Slide
constexpr double k_slide = 0.05;  // of the gap, each step
constexpr double k_rest_above_middle = 100;

void draw_two_tone(double x, double y, const std::string& s, double angle = 0, double light_dx = k_light_dx,
                   double light_dy = k_light_dy) {
    draw_two_tone_text(x, y, s, k_dark, k_light, light_dx, light_dy, 1, angle);
}

// Runs `draw` with the panels' font, centred, opaque; the drawing state is restored after.
template <class Fn> void in_panel_font(Fn&& draw) {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    // Otherwise an alpha left by earlier drawing would carry over to the texts.
    d.set_alpha(1);
    draw();
    d.set_state(saved);
}

}  // namespace

void end_panel::place_above_view(rt::Instance& panel) {
    const rt::RoomArea view = rt::view_area();
    panel.x = view.x + view.width / 2;
    panel.y = view.y - view.height / 2;
    // This scales the panel's own picture; text and star offsets are plain pixels and do not grow
    // with it.
    panel.image_xscale = panel.image_yscale = k_scale;
}

void end_panel::slide(rt::Instance& panel) {
    const rt::RoomArea view = rt::view_area();
    // With a view at y 0 and height 720 the panel starts at -360 and heads for 260; the first step
    // covers 5% of that 620, 31 px.
    panel.y = smooth_approach(panel.y, view.y + view.height / 2 - k_rest_above_middle, k_slide);
}

void end_panel::draw_title(const rt::Instance& panel, const std::string& title) {
    in_panel_font([&] {
        // The light copy's shift is counted from the dark one: -170 - (-175) puts it 5 px lower,
        // with no sideways shift.
        draw_two_tone(panel.x + k_title_dx, panel.y + k_title_dark_dy, title, 0, 0,
                      k_title_light_dy - k_title_dark_dy);
    });
}

void end_panel::draw_face(const rt::Instance& panel, double dx, const char* face, double angle) {
    in_panel_font([&] {
        draw_two_tone(panel.x + dx, panel.y + k_face_dark_dy, face, angle, 0, k_face_light_dy - k_face_dark_dy);
    });
}

void end_panel::draw_empty_stars(const rt::Instance& panel) {
    const int slot = rt::sprite("sprShopStar");
    for (double dx : k_star_dx)
        rt::draw().sprite(slot, 0, panel.x + dx, panel.y + k_star_dy, k_slot_scale, k_slot_scale);
}

void end_panel::draw_score_lines(const rt::Instance& panel) {
    in_panel_font([&] {
        const double x = panel.x + k_lines_dx;
        // Rounding affects only the shown number; the score itself keeps its fraction.
        draw_two_tone(x, panel.y + k_score_dy, localized_text(k_text_score) + rt::number_text(std::round(rt::score())));
        draw_two_tone(x, panel.y + k_coins_dy, localized_text(k_text_coins) + rt::number_text(global::coins));
    });
}
