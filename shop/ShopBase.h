// ShopBase: the controller of the shop (rm_shop) and of the exchange
// (rm_iap). It creates the four hero portraits in the shop, runs the keyboard
// and gamepad focus grid of either room (the Buttons, the catalogue rows and
// the portraits), and has the developer key K (developer setting only).
//
// The shop's grid: columns 0-3 are the top block (row 0 the portraits, row 1
// the exit and the page toggle), columns 4 and 5 the left and right list with
// the list row as v. The exchange's grid is 6 x 3: the star cards on row 0 and
// the revive cards on row 1 (columns 3-5), the back and to-shop buttons on row 2.
#pragma once

#include "runtime/runtime.h"
#include "shell/shop_stage.h"

class ShopBase final : public rt::Instance, public ShopStage {
public:
    int h = 4;  // focused column
    int v = 0;  // focused row

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_key_press(int key) override;

private:
    void move_in_shop();
    void select_in_shop();
    void move_in_exchange();
    void select_in_exchange();
};
