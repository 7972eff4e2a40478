/*
 * Leaves the shop for the menu room by click or by pad. Both ways start the same transition, but
 * only the click goes on to save the preview's hero.
 */
#include "shop/ShopExit.h"

#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "shop/PlayerShop.h"

void ShopExit::on_create() {
    Button::on_create();
    read_shop_stage();
}

bool ShopExit::ignores_pointer() const { return rt::exists<question>() || shop_blocked(); }

void ShopExit::on_step() {
    // A negative pad number means there is no pad to ask, so it is tested first.
    if (global::pad >= 0 && rt::input().pad_pressed(global::pad, rt::pad_button::face2))
        start_transition(room::menu, x, y);
}

void ShopExit::on_left_press() {
    if (!ignores_pointer()) Button::on_left_press();
}

// The one place where the hero chosen in the shop is kept for play.
void ShopExit::on_left_release() {
    if (ignores_pointer() || !pressed) return;
    Button::on_left_release();
    start_transition(room::menu, x, y);
    // Without a preview the saved hero stays as it was.
    if (const PlayerShop* preview = rt::first<PlayerShop>()) {
        SaveFile save;
        save.write(save_key::player, preview->player);
    }
}
