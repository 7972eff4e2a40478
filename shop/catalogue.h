// The shop's catalogue: the four lists of its two pages and two tabs, and the
// prices and save keys of the three lists bought with coins. Row 0 of every
// list is free. Powers rows 2 and 4 are owned under each other's key ("kunai"
// owns the tennis ball, "tennis" the kunai): saved games rely on it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/save_keys.h"

enum class ShopList { hats, suits, skills, powers };

// The list of (page, tab): page 0 costumes, 1 skills; tab 0 left, 1 right.
ShopList shop_list_of(int page, int tab);
// The list's rows: 6 hats, 5 suits, 3 skills, 7 powers.
int list_rows(ShopList list);

inline constexpr std::array<double, 6> k_hat_prices{0, 250, 500, 1000, 2000, 5000};
inline constexpr std::array<double, 5> k_suit_prices{0, 750, 1500, 2500, 5000};
inline constexpr std::array<double, 7> k_power_prices{0, 100, 250, 500, 750, 1000, 2000};

// The coin prices of a bought list (empty for skills).
std::span<const double> list_prices(ShopList list);
// Its ownership keys by row (empty for skills).
std::span<const std::string_view> list_owned_keys(ShopList list);
// Its equipped key ("hat", "suit", "bullet"; "" for skills).
std::string_view list_equipped_key(ShopList list);
