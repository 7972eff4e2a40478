// How the balance counters write their number: white over a dark-grey copy,
// vertically centred on the anchor, in font_cookies once the number has
// `small_font_from` digits or more (0: always), else in font_cookies_big.
#pragma once

#include <cstddef>

#include "runtime/runtime.h"

struct BalanceLook {
    rt::HAlign align;
    double shadow_dx, shadow_dy;  // where the dark copy lies from the white one
    std::size_t small_font_from;
};

void draw_balance(double value, double x, double y, const BalanceLook& look);
