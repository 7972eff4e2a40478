// ShopMore: the shop's more-coins button: it offers a rewarded video worth
// 250 coins through the dialog box, whose Yes asks the portal for the video
// (its third line is text 33). Pointer and touch only; no focus cell. It stays
// still under a dialog and while the shop tutorial spotlights the page toggle.
#pragma once

#include "shell/Button.h"
#include "shell/shop_stage.h"

class ShopMore final : public Button, public ShopStage {
public:
    void on_create() override;
    void on_left_press() override;
    void on_left_release() override;

private:
    bool still() const;
};
