// Rate: opens the game's store page, so that the player can rate it. It asks
// nothing first: not the press, not a dialog, not the shop tutorial.
#pragma once

#include "runtime/runtime.h"

class Rate final : public rt::Instance {
public:
    void on_left_release() override;
};
