#include "shop/coinshop.h"

#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shop/balance_number.h"
#include "shop/shop_list.h"

namespace {
constexpr double k_image_speed = 0.125;
constexpr double k_shift_left = 10;

// Number anchors, in the counter's own units (times its x scale).
constexpr double k_centred_dx = 147, k_left_dx = 65, k_number_dy = 34;
constexpr double k_shadow_dx = 2, k_shadow_dy = -2;  // the dark copy: right and higher
constexpr size_t k_small_font_from = 4;              // characters
}  // namespace

void coinshop::on_create() {
    image_speed = k_image_speed;
    x -= k_shift_left;
}

void coinshop::on_draw() {
    const int r = rt::room();
    if (r == room::level_select) return;  // drawn over everything, in the draw-end pass
    if (r == room::rm_shop && shop_list() == ShopList::skills) return;  // the star counter stands here
    draw_counter(false);
}

void coinshop::on_draw_end() {
    if (rt::room() == room::level_select) draw_counter(true);
}

void coinshop::draw_counter(bool left_aligned) const {
    draw_self();
    double money;
    {
        SaveFile save;
        money = save.read(save_key::money, 0);
    }
    const double s = image_xscale;
    draw_balance(money, x + (left_aligned ? k_left_dx : k_centred_dx) * s, y + k_number_dy * s,
                 {left_aligned ? rt::HAlign::left : rt::HAlign::centre, k_shadow_dx * s, k_shadow_dy * s,
                  k_small_font_from});
}
