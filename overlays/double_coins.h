// double_coins: the level complete panel's double-coins button (made only
// while revive_double_coins is set, which nothing does). The video's answer
// adds `amount` to the coin balance and doubles the level's coins.
#pragma once

#include "shell/Button.h"

class double_coins final : public Button {
public:
    // The level's coins at the last counted press; 1 once the video's answer has paid.
    // (The field is named after its kind in the game's design; C++ needs another name.)
    double amount = 0;
};
