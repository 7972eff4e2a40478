/*
 * Writes a balance as two-toned text in the look its caller passes, and puts the drawing state
 * back afterwards.
 */
#include "shop/balance_number.h"

#include <string>

#include "shell/localization.h"
#include "shell/two_tone_text.h"

namespace {
constexpr uint32_t k_shadow = 4210752;
}  // namespace

void draw_balance(double value, double x, double y, const BalanceLook& look) {
    const std::string number = rt::number_text(value);
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    // With a threshold of 4, three characters take the big font and four the small one.
    d.set_font(rt::font(text_length(number) >= look.small_font_from ? "font_cookies" : "font_cookies_big"));
    d.set_halign(look.align);
    d.set_valign(rt::VAlign::middle);
    draw_two_tone_text(x, y, number, rt::c_white, k_shadow, look.shadow_dx, look.shadow_dy);
    d.set_state(saved);
}
