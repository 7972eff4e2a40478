#include "shop/SkillsStarCounter.h"

#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"
#include "shop/shop_list.h"

namespace {
constexpr int k_full_star = 2;
constexpr double k_number_dx = 108, k_number_dy = 6;
constexpr double k_shadow_dx = 2, k_shadow_dy = -2;  // the dark copy: right and higher
constexpr uint32_t k_shadow = 4210752;
}  // namespace

void SkillsStarCounter::on_create() {
    image_index = k_full_star;
    image_speed = 0;
}

void SkillsStarCounter::read_stars() {
    SaveFile save;
    stars = save.read(save_key::stars, 0);
}

void SkillsStarCounter::on_step() {
    m_read_this_step = shop_list() == ShopList::skills;
    if (m_read_this_step) read_stars();
}

void SkillsStarCounter::on_draw() {
    if (shop_list() != ShopList::skills) return;
    if (!m_read_this_step) read_stars();
    draw_self();
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    draw_two_tone_text(x + k_number_dx, y + k_number_dy, rt::number_text(stars), rt::c_white, k_shadow, k_shadow_dx,
                       k_shadow_dy);
    d.set_state(saved);
}
