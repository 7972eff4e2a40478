/*
 * Sells revives for coins from a card that behaves in two ways, chosen by the room each time an
 * event runs. In the exchange room a release opens a confirmation or a notice, and the card stays
 * where it was placed. Elsewhere the release trades directly and falls back to a video offer,
 * while each step eases the card toward target_y.
 */
#include "shop/ReviveBuy.h"

#include "shell/approach.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shop/exchange_card.h"

namespace {
constexpr ExchangeOffer k_offers[3] = {
    {1, 500, "1x", "1 Revive", "500\ncoins", "buy one revive", "for 500 coins?", "to buy 1 revive :(", -25},
    {5, 2000, "5x", "5 Revives", "2000\ncoins", "buy five revives", "for 2000 coins?", "to buy 5 revives :(", -25},
    {10, 3000, "10x", "10 Revives", "3000\ncoins", "buy ten revive", "for 3000 coins?", "to buy 10 revives :(", -29},
};
constexpr double k_count_dy = -23;
constexpr CardIcon k_icon{"sprLifeDestroy", 0, 0.5};

// Outside rm_iap: it starts above the view and eases down.
constexpr double k_view_x = 0.88;  // of the view's width, from its left edge
constexpr double k_ease = 0.05;

// The video offer instead of the notice (fixed English texts). Its third line is
// not text 33 in any other language, so there its Yes asks for no video.
constexpr std::string_view k_video_title = "Not enough coins";
constexpr std::string_view k_video_line = "Would you like";
constexpr std::string_view k_video_line2 = "to watch a video";
constexpr std::string_view k_video_line3 = "for 250 coins?";

bool in_exchange_room() { return rt::room() == room::rm_iap; }
}  // namespace

// The base create runs first, and then the placed position is replaced outside the exchange room.
// With a view 1000 wide and 600 high at 0, 0, the card starts at x 880, y -300.
void ReviveBuy::on_create() {
    Button::on_create();
    if (in_exchange_room()) return;
    const rt::RoomArea v = rt::view_area();
    x = v.x + k_view_x * v.width;
    y = v.y - v.height / 2;
}

void ReviveBuy::on_step() {
    if (!in_exchange_room()) y = smooth_approach(y, target_y, k_ease);
}

void ReviveBuy::on_left_press() {
    if (rt::exists<question>()) return;
    Button::on_left_press();
}

void ReviveBuy::on_left_release() {
    if (rt::exists<question>()) return;
    Button::on_left_release();
    // Checked after the base handler has run, so a release that does not leave the card pressed
    // buys nothing.
    if (!pressed) return;
    const ExchangeOffer& o = exchange_offer(k_offers, offer);
    const ExchangeBalances held = read_exchange_balances(save_key::revives);
    if (in_exchange_room()) {
        // Holding exactly the price is enough: 500 coins pay for offer 0.
        if (rt::ge(held.money, o.price)) {
            question* q = open_exchange_confirmation(o, exchange_offer_index(offer));
            q->revive = true;
            // The dialog carries the revive balance read at this release, before any purchase.
            q->revives = held.balance;
        } else {
            open_exchange_notice(o);
        }
    } else if (!trade_at_once(o, save_key::revives, held)) {
        open_offer(std::string(k_video_title), std::string(k_video_line), std::string(k_video_line2),
                   std::string(k_video_line3))
            ->rewarded = true;
    }
}

void ReviveBuy::draw_card() { draw_exchange_card(*this, exchange_offer(k_offers, offer), k_count_dy, k_icon); }

void ReviveBuy::on_draw() {
    // This and the draw-end handler test opposite conditions, so the card is drawn in just one of
    // the two passes.
    if (in_exchange_room()) draw_card();
}

void ReviveBuy::on_draw_end() {
    if (!in_exchange_room()) draw_card();
}
