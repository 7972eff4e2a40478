// What both exchange cards (StarsBuy and ReviveBuy) share: an offer's numbers
// and fixed English texts, the card's picture and the trade steps.
#pragma once

#include <string_view>

#include "shell/Button.h"

class question;

struct ExchangeOffer {
    double amount, price;                        // what it gives, for how many coins
    std::string_view count, title, price_label;  // on the card: "5x", "Five Stars", "3000\ncoins"
    std::string_view line2, line3;               // the confirmation's second and third lines
    std::string_view notice;                     // the not-enough-coins notice's third line
    double count_dx;                             // the count label's x, in card units ("10x" stands wider)
};

// The card's icon: a sprite's frame at a size in card units.
struct CardIcon { std::string_view sprite; int frame; double scale; };

// The offer 0..2 a card names; one outside that reads as offer 0.
int exchange_offer_index(int offer);
const ExchangeOffer& exchange_offer(const ExchangeOffer (&table)[3], int offer);

// The coins and the card's own balance ("stars" or "revives"), each read with default 0.
struct ExchangeBalances { double money, balance; };
ExchangeBalances read_exchange_balances(std::string_view balance_key);

// rm_iap: the confirmation of a trade the coins cover; the caller sets the kind flag and balance.
question* open_exchange_confirmation(const ExchangeOffer& offer, int pos);
// Too few coins.
void open_exchange_notice(const ExchangeOffer& offer);
// Anywhere else: the trade at once when the coins cover it (true), else nothing (false).
bool trade_at_once(const ExchangeOffer& offer, std::string_view balance_key, const ExchangeBalances& held);

// The base button look, then count label, icon, title and price label, all following the squash.
void draw_exchange_card(Button& card, const ExchangeOffer& offer, double count_dy, const CardIcon& icon);
