#include "menus/menu_header.h"

#include "shell/two_tone_text.h"

namespace {
constexpr uint32_t k_light = 0x72C6FF;  // red 255, green 198, blue 114
constexpr uint32_t k_dark = 0x142B6C;   // red 108, green 43, blue 20
constexpr double k_dark_dy = 34, k_light_dx = 3, k_light_dy = 3;  // the light copy sits 3 px right and lower
}  // namespace

void draw_menu_header(const rt::Instance& panel, std::string_view title) {
    panel.draw_self();
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::top);
    const double centre = panel.x + panel.sprite_width() / 2;
    draw_two_tone_text(centre, panel.y + k_dark_dy, title, k_dark, k_light, k_light_dx, k_light_dy);
    d.set_state(saved);
}
