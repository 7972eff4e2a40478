/*
 * Shows the star balance while the skills list is up. The step reads the save file and notes that
 * it did; the draw reads it itself only when the step did not.
 */
#include "shop/SkillsStarCounter.h"

#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shop/balance_number.h"
#include "shop/shop_list.h"

namespace {
constexpr int k_full_star = 2;
constexpr double k_number_dx = 108, k_number_dy = 6;
// Centred; the dark copy right and higher; always the small font.
constexpr BalanceLook k_look{rt::HAlign::centre, 2, -2, 0};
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
    // Covers a list that changed between step and draw, which would otherwise show an old balance
    // for one frame.
    if (!m_read_this_step) read_stars();
    draw_self();
    draw_balance(stars, x + k_number_dx, y + k_number_dy, k_look);
}
