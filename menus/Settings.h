// Settings: opens the settings screen (on the settings screen itself, afresh).
// Its press shows even under a dialog box; its release still waits for none.
#pragma once

#include "menus/link_button.h"

class Settings final : public link_button {
protected:
    void act() override;
    bool presses_under_dialog() const override { return true; }
};
