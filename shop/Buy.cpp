#include "shop/Buy.h"

#include <cmath>
#include <string>

#include "shell/hero_looks.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shell/two_tone_text.h"
#include "shop/PlayerShop.h"
#include "shop/shop_list.h"

namespace {
constexpr double k_price_size = 0.7;
constexpr int k_click_priority = 2;

// A release acts only when the list moved less than this since the press (no
// drag) and the pointer lies strictly inside the list's band of the room.
constexpr double k_drag_slack = 3;
constexpr double k_band_top = 130, k_band_bottom = 540;

constexpr double k_glow_alpha = 0.25;
constexpr double k_price_dx = -177, k_price_shadow_dx = 2, k_price_shadow_dy = 2;
constexpr double k_coin_dx = -230, k_coin_dy = -35;  // the coin's dy is at the price's size
constexpr uint32_t k_price_shadow = 4210752;
constexpr int k_first_label = 59;  // "Buy", then "Equip" and "Equipped" by frame
constexpr size_t k_short_label = 5;
constexpr double k_short_label_scale = 0.8, k_long_label_scale = 0.5;
constexpr double k_label_lift = 2;  // the light copy's shift up and left, at the label's scale
const uint32_t k_label_light = rt::make_colour_rgb(252, 189, 109);
const uint32_t k_label_dark = rt::make_colour_rgb(57, 23, 4);

// The confirmation's texts.
constexpr int k_confirm_title = 103, k_confirm_line = 104, k_coins_after = 119;
constexpr int k_hat_line = 118, k_suit_line = 124, k_power_line = 123;
constexpr int k_bubble = 120, k_santa_hat_bubble = 121, k_santa_suit_bubble = 122;
constexpr int k_santa_hat_row = 2, k_santa_suit_row = 1;
// The refusal's texts: the dialog closes a box with this title at once, with a sound.
constexpr int k_short_title = 28, k_short_line = 29, k_short_line2 = 32, k_short_line3 = 33;

// The hat and suit numbers of the outfit theme a row belongs to (santa, ninja,
// alien, samurai), whose jump layers dress the dialog's hero; false for the
// classic hat and the powers, which keep the dialog's own picture.
bool outfit_theme(ShopList list, int row, int& hat, int& suit) {
    if (list == ShopList::hats && row >= 2 && row < k_hat_count) {
        hat = row;
        suit = row - 1;
        return true;
    }
    if (list == ShopList::suits && row >= 1 && row < k_suit_count) {
        hat = row + 1;
        suit = row;
        return true;
    }
    return false;
}

int read_equipped(SaveFile& save, ShopList list) {
    switch (list) {
    case ShopList::hats: return read_hat(save);
    case ShopList::suits: return read_suit(save);
    case ShopList::powers: return read_bullet(save);
    case ShopList::skills: break;
    }
    return 0;
}

void reload_preview() { rt::event_user_all<PlayerShop>(PlayerShop::k_reload_event); }
}  // namespace

bool Buy::on_list(ShopList list) const { return list != ShopList::skills && pos >= 0 && pos < list_rows(list); }

bool Buy::hidden(ShopList list) const { return list != ShopList::skills && !on_list(list); }

void Buy::on_create() {
    ButtonScroll::on_create();
    image_speed = 0;  // the frame is the state
    price = 0;
    size = k_price_size;
    viewy = list_offset();
    read_shop_stage();
    alarm[0] = 1;
}

void Buy::on_alarm(int n) {
    if (n != 0) return;
    y += k_list_row_height * pos;
    y0 = y;
}

void Buy::on_step() {
    const ShopList list = shop_list();
    SaveFile save;
    current_coins = save.read(save_key::money, 0);
    if (list != ShopList::skills) {
        const auto keys = list_owned_keys(list);
        for (size_t i = 0; i < keys.size(); ++i) m_owned[i] = rt::eq(save.read(keys[i], 0), 1);
        const int equipped = read_equipped(save, list);
        if (list == ShopList::hats) hat = equipped;
        else if (list == ShopList::suits) suit = equipped;
        else bullet = equipped;

        // A row past the end of the list keeps the price it had.
        if (on_list(list)) {
            const auto row = static_cast<size_t>(pos);
            price = pos == 0 || m_owned[row] ? 0 : list_prices(list)[row];
            // An equipped row that is no longer owned still shows "Equipped".
            image_index = equipped == pos ? k_equipped_frame : rt::eq(price, 0) ? k_equip_frame : k_buy_frame;
        }
    }
    size = rt::eq(price, 0) ? 0 : k_price_size;
}

void Buy::on_global_left_press() {
    if (rt::exists<question>() || shop_blocked()) return;
    viewy = list_offset();
}

void Buy::on_left_press() {
    const ShopList list = shop_list();
    if (rt::exists<question>() || shop_blocked() || list == ShopList::skills || hidden(list)) return;
    ButtonScroll::on_left_press();
    play_sound("sfx_click", k_click_priority);
}

void Buy::on_left_release() {
    if (rt::exists<question>() || shop_blocked() || !pressed || hidden(shop_list())) return;
    ButtonScroll::on_left_release();
    // A release that ends a drag of the list does nothing.
    const double py = rt::input().mouse_room_y();
    if (std::abs(list_offset() - viewy) < k_drag_slack && py > k_band_top && py < k_band_bottom) activate();
}

void Buy::on_user(int n) {
    if (n != k_keyboard_event) return;
    if (rt::exists<question>() || shop_blocked() || !pressed || hidden(shop_list())) return;
    activate();
}

void Buy::activate() {
    const ShopList list = shop_list();
    if (on_list(list)) {
        if (!rt::ge(current_coins, price)) {
            refuse();
        } else if (rt::eq(price, 0)) {
            SaveFile save;
            save.write(list_equipped_key(list), pos);
        } else {
            ask_to_buy(list);
        }
    }
    // Whatever it did, a tried-on hat or suit gives way to the worn ones.
    reload_preview();
}

void Buy::ask_to_buy(ShopList list) const {
    int bubble = k_bubble;
    if (list == ShopList::hats && pos == k_santa_hat_row) bubble = k_santa_hat_bubble;
    if (list == ShopList::suits && pos == k_santa_suit_row) bubble = k_santa_suit_bubble;
    question* q = open_offer(
        localized_text(k_confirm_title), localized_text(k_confirm_line),
        localized_text(list == ShopList::hats ? k_hat_line : list == ShopList::suits ? k_suit_line : k_power_line),
        rt::number_text(price) + localized_text(k_coins_after), localized_text(bubble));
    q->hat = list == ShopList::hats;
    q->suit = list == ShopList::suits;
    q->power_ = list == ShopList::powers;
    q->price = price;
    q->pos = pos;
    int theme_hat = 0, theme_suit = 0;
    if (outfit_theme(list, pos, theme_hat, theme_suit)) {
        const HeroLayers outfit = hero_layers(1, theme_hat, theme_suit);
        q->spritehat = outfit.costumeheadjump;
        q->spritecostume = outfit.costumejump;
    }
}

void Buy::refuse() const {
    open_offer(localized_text(k_short_title), localized_text(k_short_line), localized_text(k_short_line2),
               localized_text(k_short_line3))
        ->playersprite = true;
}

void Buy::on_draw() {
    const ShopList list = shop_list();
    if (!on_list(list)) return;
    ButtonScroll::on_draw();
    rt::Draw& d = rt::draw();
    if (selected)
        draw_glow(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  k_glow_alpha * image_alpha);
    draw_self();

    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_valign(rt::VAlign::middle);
    if (!rt::eq(size, 0)) {
        d.set_halign(rt::HAlign::left);
        draw_two_tone_text(x + k_price_dx, y, rt::number_text(price), rt::c_white, k_price_shadow, k_price_shadow_dx,
                           k_price_shadow_dy, size);
        // The offsets place the coin's top-left corner; our coin turns about its centre.
        const int coin = rt::sprite("spr_coin");
        d.sprite(coin, 0, x + k_coin_dx + rt::sprites().xorigin(coin) * size,
                 y + k_coin_dy * size + rt::sprites().yorigin(coin) * size, size, size);
    }
    const std::string label = localized_text(k_first_label + static_cast<int>(image_index));
    const double s = image_xscale * (text_length(label) < k_short_label ? k_short_label_scale : k_long_label_scale);
    d.set_halign(rt::HAlign::centre);
    draw_two_tone_text(x, y, label, k_label_dark, k_label_light, -k_label_lift * s, -k_label_lift * s, s,
                       image_angle);
    d.set_state(saved);
}
