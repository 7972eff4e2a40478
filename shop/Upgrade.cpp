/*
 * Sells the next level of one skill for stars. Every step finds the skill from the label and
 * refreshes level and price from the save file; a release passes the skill to buy(), which
 * compares the price with the saved stars. This code takes no stars and raises no level: it opens
 * a dialog and fills in what the purchase needs. At the top level the price is 0, and the button
 * then draws its star without a number.
 */
#include "shop/Upgrade.h"

#include <array>
#include <optional>

#include "shell/hero_looks.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shop/shop_list.h"
#include "shop/skills.h"

namespace {
// Stars for the next level, by the current level; level 6 is the top.
constexpr std::array<double, 7> k_prices{1, 3, 5, 7, 9, 12, 0};

// What the confirmation shows for each skill: its second line and speech bubble
// (text ids) and the outfit the preview wears (hat and suit numbers).
struct SkillOffer { int line, bubble, hat, suit; };
// Indexed by skill number, so the order of the rows must match the numbering that skill_of_label
// returns.
constexpr std::array<SkillOffer, k_skill_count> k_offers{{
    {105, 108, 4, 3},  // jump: the alien
    {109, 110, 3, 2},  // run: the ninja
    {111, 112, 5, 4},  // fire: the samurai
}};

constexpr int k_confirm_title = 103, k_confirm_line = 104, k_price_before = 106, k_price_after = 107;
constexpr int k_short_title = 102, k_short_line = 113, k_short_line2 = 116, k_short_line3 = 117;

constexpr int k_full_star = 2;
constexpr double k_star_dx = 70;
constexpr double k_price_scale = 0.5;
constexpr double k_price_shadow_dy = 2;
constexpr uint32_t k_price_colour = rt::c_white;
constexpr uint32_t k_price_shadow = 4210752;
}  // namespace

void Upgrade::set_text_id(int id) { text = localized_text(id); }

void Upgrade::on_step() {
    const std::optional<int> skill = skill_of_label(text);
    // A label that names no skill leaves level and price as they were, 0 from the start.
    if (!skill) return;
    SaveFile save;
    const int level = read_upgrade(save, skill_key(*skill));
    upgrade = level;
    // The table has seven entries, so the level must lie in 0..6; level 2, for example, costs 5
    // stars.
    price = k_prices[static_cast<size_t>(level)];
}

void Upgrade::on_left_press() {
    if (rt::exists<question>() || shop_list() != ShopList::skills) return;
    Button::on_left_press();
}

void Upgrade::on_left_release() {
    if (rt::exists<question>() || !pressed) return;
    Button::on_left_release();
    // Checked again after the base release, because the press may have been marked on another
    // list.
    if (shop_list() != ShopList::skills) return;
    if (const std::optional<int> skill = skill_of_label(text)) buy(*skill);
}

void Upgrade::buy(int skill) const {
    // The inner block ends the SaveFile's life before a dialog is opened.
    double stars;
    {
        SaveFile save;
        stars = save.read(save_key::stars, 0);
    }
    // At price 5, 5 stars open the confirmation and 4 the notice. Price 0 fails the second test,
    // and the branch below needs a price above the balance, so a finished skill opens nothing when
    // the balance is 0 or more.
    if (rt::ge(stars, price) && !rt::eq(price, 0)) {
        const SkillOffer& offer = k_offers[static_cast<size_t>(skill)];
        const HeroLayers outfit = hero_layers(1, offer.hat, offer.suit);
        question* q = open_offer(localized_text(k_confirm_title), localized_text(k_confirm_line),
                                 localized_text(offer.line),
                                 localized_text(k_price_before) + rt::number_text(price) +
                                     localized_text(k_price_after),
                                 localized_text(offer.bubble));
        // The dialog carries its own copy of skill, level, price and balance, so later steps of
        // this button don't change them.
        q->skill = true;
        q->price = price;
        q->pos = skill;
        q->upgrade = upgrade;
        q->stars = stars;
        q->spritehat = outfit.costumeheadjump;
        q->spritecostume = outfit.costumejump;
    } else if (rt::gt(price, stars)) {
        // Titled with text 102: the dialog box closes it at once with the refusal sound.
        open_offer(localized_text(k_short_title), localized_text(k_short_line), localized_text(k_short_line2),
                   localized_text(k_short_line3))
            ->playersprite = true;
    }
}

void Upgrade::on_draw() {
    if (shop_list() != ShopList::skills) return;
    Button::on_draw();
    rt::Draw& d = rt::draw();
    const double sx = x + k_star_dx;
    d.sprite(rt::sprite("sprShopStar"), k_full_star, sx, y);
    if (rt::eq(price, 0)) return;
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    const std::string number = rt::number_text(price);
    // The dark copy is drawn first and 2 lower, so the white number covers it except for its lower
    // edge.
    d.text_full(sx, y + k_price_shadow_dy, number, -1, -1, k_price_scale, k_price_scale, 0, k_price_shadow, 1);
    d.text_full(sx, y, number, -1, -1, k_price_scale, k_price_scale, 0, k_price_colour, 1);
    d.set_state(saved);
}
