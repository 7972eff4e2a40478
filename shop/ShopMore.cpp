/*
 * Opens the dialog that offers the reward, on a release that follows an accepted press. The dialog
 * is told its kind through the rewarded flag, set on it right after open_offer returns it.
 */
#include "shop/ShopMore.h"

#include "shell/localization.h"
#include "shell/question.h"

namespace {
constexpr int k_title = 34, k_line = 29, k_line2 = 32, k_line3 = 33;
}  // namespace

void ShopMore::on_create() {
    Button::on_create();
    read_shop_stage();
}

bool ShopMore::still() const { return rt::exists<question>() || shop_blocked(); }

void ShopMore::on_left_press() {
    if (still()) return;
    Button::on_left_press();
}

void ShopMore::on_left_release() {
    if (still() || !pressed) return;
    Button::on_left_release();
    open_offer(localized_text(k_title), localized_text(k_line), localized_text(k_line2), localized_text(k_line3))
        ->rewarded = true;
}
