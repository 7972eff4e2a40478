// shop_menu: the end panels' shop button. It leaves for the shop; a classic
// run without lives left ends there, one with lives stays open to be resumed.
// Before the tutorials are done it leads to the main menu.
#pragma once

#include "overlays/end_button.h"

class shop_menu final : public end_button {
protected:
    Slot complete_slot() const override;
    void act() override;
};
