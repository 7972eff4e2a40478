#include "shop/StarsBuy.h"

#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"

namespace {
constexpr ExchangeOffer k_offers[3] = {
    {1, 1000, "1x", "One Star", "1000\ncoins", "buy one star", "for 1000 coins?", "to buy 1 star :(", -25},
    {5, 3000, "5x", "Five Stars", "3000\ncoins", "buy five stars", "for 3000 coins?", "to buy 5 stars :(", -25},
    {10, 5000, "10x", "Ten Stars", "5000\ncoins", "buy ten stars", "for 5000 coins?", "to buy 10 stars :(", -29},
};
constexpr double k_count_dy = -16;
constexpr CardIcon k_icon{"sprShopStar", 2, 1};

// Fixed English texts of the dialogs, the same in every language.
constexpr std::string_view k_confirm_title = "Confirm purchase";
constexpr std::string_view k_confirm_line = "Do you want to";
constexpr std::string_view k_notice_title = "Not enough coins";
constexpr std::string_view k_notice_line = "Sorry, you don't";
constexpr std::string_view k_notice_line2 = "have enough coins";

// The card's lettering, in card units (times its x scale).
constexpr double k_icon_dx = 25, k_icon_dy = -10;
constexpr double k_title_dy = -60, k_price_dy = 22;
constexpr double k_count_scale = 1 / 1.5, k_small_scale = 0.5;
constexpr double k_shadow_dy = 2;  // the dark copy lies lower
constexpr uint32_t k_shadow = 4210752;
}  // namespace

int exchange_offer_index(int offer) { return offer >= 0 && offer < 3 ? offer : 0; }

const ExchangeOffer& exchange_offer(const ExchangeOffer (&table)[3], int offer) {
    return table[exchange_offer_index(offer)];
}

ExchangeBalances read_exchange_balances(std::string_view balance_key) {
    SaveFile save;
    return {save.read(save_key::money, 0), save.read(balance_key, 0)};
}

question* open_exchange_confirmation(const ExchangeOffer& offer, int pos) {
    question* q = open_offer(std::string(k_confirm_title), std::string(k_confirm_line), std::string(offer.line2),
                             std::string(offer.line3));
    q->price = offer.price;
    q->pos = pos;
    return q;
}

void open_exchange_notice(const ExchangeOffer& offer) {
    question* q = open_notice(std::string(k_notice_title), std::string(k_notice_line), std::string(k_notice_line2),
                              std::string(offer.notice));
    q->playersprite = true;
}

bool trade_at_once(const ExchangeOffer& offer, std::string_view balance_key, const ExchangeBalances& held) {
    if (rt::lt(held.money, offer.price)) return false;
    SaveFile save;
    save.write(balance_key, held.balance + offer.amount);
    save.write(save_key::money, held.money - offer.price);
    return true;
}

void draw_exchange_card(Button& card, const ExchangeOffer& offer, double count_dy, const CardIcon& icon) {
    draw_button_picture(card, card.selected);
    const double s = card.image_xscale, x = card.x, y = card.y;
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::top);
    auto letter = [&](double ax, double ay, std::string_view text, double size) {
        draw_two_tone_text(ax, ay, text, rt::c_white, k_shadow, 0, k_shadow_dy * s, size);
    };
    letter(x + offer.count_dx * s, y + count_dy * s, offer.count, s * k_count_scale);
    d.sprite(rt::sprite(icon.sprite), icon.frame, x + k_icon_dx * s, y + k_icon_dy * s, icon.scale * s,
             icon.scale * s);
    letter(x, y + k_title_dy * s, offer.title, s * k_small_scale);
    letter(x, y + k_price_dy * s, offer.price_label, s * k_small_scale);
    d.set_state(saved);
}

void StarsBuy::on_left_press() {
    if (rt::exists<question>()) return;
    Button::on_left_press();
}

void StarsBuy::on_left_release() {
    if (rt::exists<question>()) return;
    Button::on_left_release();
    if (!pressed) return;
    const ExchangeOffer& o = exchange_offer(k_offers, offer);
    const ExchangeBalances held = read_exchange_balances(save_key::stars);
    if (rt::room() == room::rm_iap) {
        if (rt::ge(held.money, o.price)) {
            question* q = open_exchange_confirmation(o, exchange_offer_index(offer));
            q->star = true;
            q->stars = held.balance;
        } else {
            open_exchange_notice(o);
        }
    } else if (!trade_at_once(o, save_key::stars, held)) {
        open_exchange_notice(o);
    }
}

void StarsBuy::on_draw() { draw_exchange_card(*this, exchange_offer(k_offers, offer), k_count_dy, k_icon); }
