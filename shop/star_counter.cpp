/*
 * Draws a star and, to its left, the star balance, read from the save again at each draw.
 */
#include "shop/star_counter.h"

#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shop/balance_number.h"

namespace {
constexpr int k_full_star = 2;
constexpr double k_scale = 0.8;
constexpr double k_lift = 2;
constexpr double k_number_dx = -27, k_number_dy = 2;
// Right-aligned; the dark copy right and higher; the small font from 2 digits.
constexpr BalanceLook k_look{rt::HAlign::right, 2, -2, 2};
}  // namespace

void star_counter::on_create() {
    image_index = k_full_star;
    image_speed = 0;
    image_xscale = image_yscale = k_scale;
    // Done once at creation; the number is placed from y, so it rises with the star.
    y -= k_lift;
}

void star_counter::on_draw() {
    draw_self();
    double stars;
    {
        // The inner scope ends the SaveFile's life before the number is drawn.
        SaveFile save;
        stars = save.read(save_key::stars, 0);
    }
    draw_balance(stars, x + k_number_dx, y + k_number_dy, k_look);
}
