// menu_button: the end panels' menu button. It leaves the level for the main
// menu in a classic run, closing the world's books, and for the level select
// in free play; before the tutorials are done it always leads to the main menu.
#pragma once

#include "overlays/end_button.h"

class menu_button final : public end_button {
protected:
    Slot complete_slot() const override;
    void act() override;
};
