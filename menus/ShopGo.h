// ShopGo: the menu screens' button to the shop.
#pragma once

#include "shell/Button.h"

class ShopGo final : public Button {
public:
};
