#include "shop/reviveshop.h"

#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shop/balance_number.h"

namespace {
constexpr double k_scale = 0.5;
constexpr double k_default_revives = 10;  // this counter's own default; the exchange reads 0
constexpr double k_number_dx = 27;
// Left-aligned; the dark copy left and higher; the small font from 2 digits.
constexpr BalanceLook k_look{rt::HAlign::left, -2, -2, 2};
}  // namespace

void reviveshop::on_create() {
    image_speed = 0;
    image_xscale = image_yscale = k_scale;
}

void reviveshop::on_draw() {
    draw_self();
    double revives;
    {
        SaveFile save;
        revives = save.read(save_key::revives, k_default_revives);
    }
    draw_balance(revives, x + k_number_dx, y, k_look);
}
