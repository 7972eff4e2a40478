/*
 * Sells stars for coins from a table of three offers. A release picks the offer and reads both
 * balances; in rm_iap it hands them to a confirmation dialog, elsewhere it trades on the spot, and
 * either way too few coins open the notice.
 */
#include "shop/StarsBuy.h"

#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shop/exchange_card.h"

namespace {
// Indexed by the offer property: offer 1 gives 5 stars for 3000 coins. The last number shifts the
// count sideways.
constexpr ExchangeOffer k_offers[3] = {
    {1, 1000, "1x", "One Star", "1000\ncoins", "buy one star", "for 1000 coins?", "to buy 1 star :(", -25},
    {5, 3000, "5x", "Five Stars", "3000\ncoins", "buy five stars", "for 3000 coins?", "to buy 5 stars :(", -25},
    {10, 5000, "10x", "Ten Stars", "5000\ncoins", "buy ten stars", "for 5000 coins?", "to buy 10 stars :(", -29},
};
constexpr double k_count_dy = -16;
constexpr CardIcon k_icon{"sprShopStar", 2, 1};
}  // namespace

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
        // Exactly the price is enough.
        if (rt::ge(held.money, o.price)) {
            question* q = open_exchange_confirmation(o, exchange_offer_index(offer));
            q->star = true;
            // The dialog gets the star balance as it was before the purchase.
            q->stars = held.balance;
        } else {
            open_exchange_notice(o);
        }
    } else if (!trade_at_once(o, save_key::stars, held)) {
        open_exchange_notice(o);
    }
}

void StarsBuy::on_draw() { draw_exchange_card(*this, exchange_offer(k_offers, offer), k_count_dy, k_icon); }
