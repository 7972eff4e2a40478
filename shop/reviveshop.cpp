#include "shop/reviveshop.h"

#include "shell/localization.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"

namespace {
constexpr double k_scale = 0.5;
constexpr double k_default_revives = 10;  // this counter's own default; the exchange reads 0
constexpr double k_number_dx = 27;
constexpr double k_shadow_dx = -2, k_shadow_dy = -2;  // the dark copy: left and higher
constexpr size_t k_small_font_from = 2;               // characters
constexpr uint32_t k_shadow = 4210752;
}  // namespace

void reviveshop::on_create() {
    image_speed = 0;
    image_xscale = image_yscale = k_scale;
}

void reviveshop::on_draw() {
    draw_self();
    double revives;
    {
        SaveFile save;
        revives = save.read(save_key::revives, k_default_revives);
    }
    const std::string number = rt::number_text(revives);
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font(text_length(number) >= k_small_font_from ? "font_cookies" : "font_cookies_big"));
    d.set_halign(rt::HAlign::left);
    d.set_valign(rt::VAlign::middle);
    draw_two_tone_text(x + k_number_dx, y, number, rt::c_white, k_shadow, k_shadow_dx, k_shadow_dy);
    d.set_state(saved);
}
