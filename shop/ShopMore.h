// ShopMore: the shop's more-coins button: it offers a rewarded video worth
// 250 coins through the dialog box. Pointer and touch only; no focus cell.
#pragma once

#include "shell/Button.h"
#include "shell/shop_stage.h"

class ShopMore final : public Button, public ShopStage {};
