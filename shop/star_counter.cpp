#include "shop/star_counter.h"

#include "shell/localization.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"

namespace {
constexpr int k_full_star = 2;
constexpr double k_scale = 0.8;
constexpr double k_lift = 2;
constexpr double k_number_dx = -27, k_number_dy = 2;
constexpr double k_shadow_dx = 2, k_shadow_dy = -2;  // the dark copy: right and higher
constexpr size_t k_small_font_from = 2;              // characters
constexpr uint32_t k_shadow = 4210752;
}  // namespace

void star_counter::on_create() {
    image_index = k_full_star;
    image_speed = 0;
    image_xscale = image_yscale = k_scale;
    y -= k_lift;
}

void star_counter::on_draw() {
    draw_self();
    double stars;
    {
        SaveFile save;
        stars = save.read(save_key::stars, 0);
    }
    const std::string number = rt::number_text(stars);
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font(text_length(number) >= k_small_font_from ? "font_cookies" : "font_cookies_big"));
    d.set_halign(rt::HAlign::right);
    d.set_valign(rt::VAlign::middle);
    draw_two_tone_text(x + k_number_dx, y + k_number_dy, number, rt::c_white, k_shadow, k_shadow_dx, k_shadow_dy);
    d.set_state(saved);
}
