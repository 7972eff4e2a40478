// ShopButton: the shop's tab bar (frame 0 left tab, 1 right tab). A press on
// the other half picks that tab; every accepted press returns the list to
// rest. Its draw-end pass writes the two tab captions of the page.
#pragma once

#include "runtime/runtime.h"
#include "shell/shop_stage.h"

class ShopButton final : public rt::Instance, public ShopStage {
public:
    void on_create() override;
    void on_left_press() override;
    void on_draw_end() override;
};
