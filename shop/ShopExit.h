// ShopExit: the shop's way back to the main menu; a click (or Enter on it)
// saves the hero chosen in the shop as "player". The pad's face button 2
// leaves too, saving nothing, also under a dialog or at tutorial stage 1.
#pragma once

#include "shell/Button.h"
#include "shell/shop_stage.h"

class ShopExit final : public Button, public ShopStage {
public:
    void on_create() override;
    void on_step() override;
    void on_left_press() override;
    void on_left_release() override;

private:
    bool ignores_pointer() const;
};
