// ShopBase: the controller of the shop (rm_shop) and of the exchange
// (rm_iap). It creates the four hero portraits in the shop, runs the keyboard
// and gamepad focus grid of either room (the Buttons, the catalogue rows and
// the portraits), and has the developer key K (developer setting only).
#pragma once

#include "runtime/runtime.h"
#include "shell/shop_stage.h"

class ShopBase final : public rt::Instance, public ShopStage {
public:
    int h = 4;  // focused column
    int v = 0;  // focused row
};
