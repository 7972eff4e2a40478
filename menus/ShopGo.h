// ShopGo: the menu screens' button to the shop.
#pragma once

#include "menus/link_button.h"

class ShopGo final : public link_button {
protected:
    void act() override;
};
