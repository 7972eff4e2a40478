/*
 * Every step puts the other instances to sleep again, which also catches those created since the
 * last one; on_destroy wakes them all.
 */
#include "shell/Rotate.h"

#include "shell/fm_display.h"
#include "shell/localization.h"

namespace {
constexpr uint32_t k_backdrop = 2763306;  // grey 42, 42, 42
constexpr double k_backdrop_from = -100, k_backdrop_to = 20000;
constexpr double k_text_height = 0.7;     // of the view's height
constexpr int k_text_rotate = 53;
}  // namespace

void Rotate::on_step() {
    rt::deactivate_all_but(*this);
    // The display controller fits the canvas and leads through rm_flip: it never freezes.
    rt::activate<fm_display>();
    if (fm_mobile() && rt::window_width() >= rt::window_height()) destroy();
}

void Rotate::on_destroy() { rt::activate_all(); }

void Rotate::on_draw_gui() {
    rt::Draw& d = rt::draw();
    // Colour, alpha, font and alignment outlast this call, so they are put back at the end for
    // whatever draws next.
    const rt::DrawState saved = d.state();
    const rt::View& v = rt::view();
    d.set_colour(k_backdrop);
    d.set_alpha(1);
    d.rect(k_backdrop_from, k_backdrop_from, k_backdrop_to, k_backdrop_to);
    d.sprite(sprite_index, 0, v.width / 2, v.height / 2);
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_colour(rt::c_white);
    // In a view 1000 high the text is centred on y 700, below the sprite's origin at 500.
    d.text(v.width / 2, v.height * k_text_height, localized_text(k_text_rotate));
    d.set_state(saved);
}
