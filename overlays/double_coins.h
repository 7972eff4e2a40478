// double_coins: the level complete panel's double-coins button (made only
// while revive_double_coins is set, which nothing does). A press asks for a
// rewarded video while the level's coins are below 500; the video's answer
// adds `amount` to the coin balance and doubles the level's coins.
#pragma once

#include "overlays/end_button.h"

class double_coins final : public end_button {
public:
    // The level's coins at the last counted press; 1 once the video's answer has paid.
    // (The field is named after its kind in the game's design; C++ needs another name.)
    double amount = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw_end() override;

protected:
    Slot complete_slot() const override;
    void act() override;
};
