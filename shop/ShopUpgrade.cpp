/*
 * Draws a skill's label and its level as stars. The step finds the skill from the label text and
 * reads its level from the save file, and the draw turns that level into three star frames.
 */
#include "shop/ShopUpgrade.h"

#include <optional>

#include "shell/localization.h"
#include "shell/save_file.h"
#include "shop/shop_list.h"
#include "shop/skills.h"

namespace {
constexpr size_t k_short_label = 4;  // longer labels (Spanish, French) are drawn smaller
constexpr double k_long_label_scale = 0.8;
constexpr double k_label_dy = 4;
constexpr uint32_t k_label_colour = 0x040924;  // dark brown: red 36, green 9, blue 4

constexpr int k_stars = 3;
constexpr int k_top_level = 6;
constexpr double k_first_star_dx = 100, k_star_spacing = 75;
constexpr int k_empty_frame = 0, k_half_frame = 1, k_full_frame = 2;
}  // namespace

void ShopUpgrade::set_text_id(int id) { text = localized_text(id); }

void ShopUpgrade::on_step() {
    // The scale only ever shrinks here: a later, shorter label would keep 0.8.
    if (text_length(text) > k_short_label) scale = k_long_label_scale;
    const std::optional<int> skill = skill_of_label(text);
    // A label that names no skill keeps the last level.
    if (!skill) return;
    SaveFile save;
    upgrade = read_upgrade(save, skill_key(*skill));
}

void ShopUpgrade::on_draw() {
    if (shop_list() != ShopList::skills) return;
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.text_full(x, y + k_label_dy, text, -1, -1, scale, scale, 0, k_label_colour, 1);
    d.set_state(saved);

    const int level = checked_index(upgrade, -1, 0, k_top_level);
    // A negative result leaves the label without stars.
    if (level < 0) return;
    const int star = rt::sprite("sprShopStar");
    for (int k = 1; k <= k_stars; ++k) {
        // Level 3 gives star 1 full (3 >= 2), star 2 half (3 == 3) and star 3 empty (3 < 5).
        const int frame = level >= 2 * k ? k_full_frame : level == 2 * k - 1 ? k_half_frame : k_empty_frame;
        d.sprite(star, frame, x + k_first_star_dx + k_star_spacing * (k - 1), y);
    }
}
