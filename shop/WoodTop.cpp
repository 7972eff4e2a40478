/*
 * Holds the heading band on one frame and letters it on the exchange screen. Only index 1 gets a
 * text here; with any other index the draw-end pass does nothing.
 */
#include "shop/WoodTop.h"

#include <string_view>

#include "shell/two_tone_text.h"

namespace {
constexpr int k_exchange_index = 1;
constexpr std::string_view k_exchange_heading = "Stars/Revives";  // fixed English, every language
constexpr double k_heading_dx = 628, k_heading_dy = 21;          // plus half the sprite's size
constexpr double k_shadow_dx = 2, k_shadow_dy = -2;               // the dark copy: right and higher
constexpr uint32_t k_shadow = 4210752;
}  // namespace

void WoodTop::on_create() { image_speed = 0; }

void WoodTop::on_draw_end() {
    if (index != k_exchange_index) return;
    const double w = rt::sprites().width(sprite_index), h = rt::sprites().height(sprite_index);
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    // The text is centred on its anchor, hence half the sprite's size: a sprite 200 wide puts the
    // centre at x + 728.
    draw_two_tone_text(x + k_heading_dx + w / 2, y + k_heading_dy + h / 2, k_exchange_heading, rt::c_white, k_shadow,
                       k_shadow_dx, k_shadow_dy);
    d.set_state(saved);
}
