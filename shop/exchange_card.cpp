/*
 * Shared by the cards that exchange coins for another balance. A card picks its offer by index,
 * reads both balances together, and then either trades at once or opens a dialog; the balance's
 * save key is a parameter, so the same code serves different goods. Nothing here checks the coins
 * before a confirmation, so the caller has to.
 */
#include "shop/exchange_card.h"

#include <string>

#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"

namespace {
// Fixed English texts of the dialogs, the same in every language.
constexpr std::string_view k_confirm_title = "Confirm purchase";
constexpr std::string_view k_confirm_line = "Do you want to";
constexpr std::string_view k_notice_title = "Not enough coins";
constexpr std::string_view k_notice_line = "Sorry, you don't";
constexpr std::string_view k_notice_line2 = "have enough coins";

// The card's lettering, in card units (times its x scale).
constexpr double k_icon_dx = 25, k_icon_dy = -10;
constexpr double k_title_dy = -60, k_price_dy = 22;
// Sizes of the lettering, multiplied by the card's scale: the count at two thirds, title and price
// at half.
constexpr double k_count_scale = 1 / 1.5, k_small_scale = 0.5;
constexpr double k_shadow_dy = 2;  // the dark copy lies lower
constexpr uint32_t k_shadow = 4210752;
}  // namespace

// An index outside 0..2 falls back to the first offer: 3 and -1 both give 0. This keeps the table
// lookup below in bounds.
int exchange_offer_index(int offer) { return offer >= 0 && offer < 3 ? offer : 0; }

const ExchangeOffer& exchange_offer(const ExchangeOffer (&table)[3], int offer) {
    return table[exchange_offer_index(offer)];
}

ExchangeBalances read_exchange_balances(std::string_view balance_key) {
    SaveFile save;
    return {save.read(save_key::money, 0), save.read(balance_key, 0)};
}

// Writes no save; price and pos are left on the dialog, and the caller adds what kind of goods it
// is.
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

// The new values are computed from held, not read again, so held must be fresh and belong to
// balance_key. With 3200 coins and 2 stars, 5 stars for 3000 leave 7 stars and 200 coins; 2999
// coins return false before any write.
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
    // Shadow distance grows with the card, so the lettering keeps its look at every scale.
    auto letter = [&](double ax, double ay, std::string_view text, double size) {
        draw_two_tone_text(ax, ay, text, rt::c_white, k_shadow, 0, k_shadow_dy * s, size);
    };
    letter(x + offer.count_dx * s, y + count_dy * s, offer.count, s * k_count_scale);
    // Drawn after the count, so the icon lies on top where the two overlap.
    d.sprite(rt::sprite(icon.sprite), icon.frame, x + k_icon_dx * s, y + k_icon_dy * s, icon.scale * s,
             icon.scale * s);
    letter(x, y + k_title_dy * s, offer.title, s * k_small_scale);
    letter(x, y + k_price_dy * s, offer.price_label, s * k_small_scale);
    d.set_state(saved);
}
