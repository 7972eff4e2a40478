/*
 * Maps page and tab to a list, and each list to its row count, prices and save keys. Callers take
 * a row number into the spans, so prices and keys must stay in the same row order.
 */
#include "shop/catalogue.h"

// Any page but 1 counts as costumes and any tab but 1 as the left one.
ShopList shop_list_of(int page, int tab) {
    if (page == 1) return tab == 1 ? ShopList::powers : ShopList::skills;
    return tab == 1 ? ShopList::suits : ShopList::hats;
}

int list_rows(ShopList list) {
    switch (list) {
    case ShopList::hats: return 6;
    case ShopList::suits: return 5;
    case ShopList::skills: return 3;
    case ShopList::powers: return 7;
    }
    return 0;
}

std::span<const double> list_prices(ShopList list) {
    switch (list) {
    case ShopList::hats: return k_hat_prices;
    case ShopList::suits: return k_suit_prices;
    case ShopList::powers: return k_power_prices;
    case ShopList::skills: break;
    }
    // Skills end up here with an empty span, so check the size before indexing.
    return {};
}

std::span<const std::string_view> list_owned_keys(ShopList list) {
    switch (list) {
    case ShopList::hats: return save_key::hats;
    case ShopList::suits: return save_key::suits;
    case ShopList::powers: return save_key::powers;
    case ShopList::skills: break;
    }
    return {};
}

std::string_view list_equipped_key(ShopList list) {
    switch (list) {
    case ShopList::hats: return save_key::hat;
    case ShopList::suits: return save_key::suit;
    case ShopList::powers: return save_key::bullet;
    case ShopList::skills: break;
    }
    return {};
}
