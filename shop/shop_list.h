// The page and tab on show and the list offset, as every shop list object
// reads them. The page is ShopChange's frame and the tab ShopButton's; a room
// without one of them reads page 0 and tab 0. The list offset is view 1's y:
// 0 at rest, negative as the list is scrolled down; a row stands at its rest
// y plus the offset. The skill rows never move.
#pragma once

#include "shop/catalogue.h"

// The rows of a list stand this far apart.
inline constexpr double k_list_row_height = 200;

int shop_page();
int shop_tab();
ShopList shop_list();
// The list offset (view 1's y).
double list_offset();
// Every Buy, Hat, Costume and Powers to its rest y, and the offset to 0.
void reset_list();
// Every Buy, Hat, Costume and Powers to its rest y - d, and the offset to -d.
void scroll_list_to(double d);
