// Buy: the button of one catalogue row (room property "pos", 0..6). Row k
// serves item k of whichever of the hats, suits and powers lists shows: it
// shows the price and "Buy", "Equip" or "Equipped", equips a free or owned
// item, and asks the dialog box before coins are spent.
#pragma once

#include "shell/ButtonScroll.h"
#include "shell/shop_stage.h"

class Buy final : public ButtonScroll, public ShopStage {
public:
    int pos = 0;               // the row
    double y0 = 0;             // rest y: placed y + 200 x pos
    double price = 0;          // of the row's item in the list showing; 0 free or owned
    double size = 0.7;         // scale of the price; 0 while the price is 0
    double current_coins = 0;  // "money" this step
    int hat = 0, suit = 0, bullet = 0;  // equipped rows, read while their list shows
    double viewy = 0;          // the list offset at the last global press
    static void fields(rt::Fields& f) { f.add("pos", &Buy::pos); }

    static constexpr int k_keyboard_event = 10;
};
