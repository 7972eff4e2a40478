// LevelsBase: the level select's title panel ("Level select"), and the screen's
// keyboard and gamepad navigator. Its rows: 0 the back button, 1 the upper tile
// row, 2 the lower one, 3 the to-shop button; in a tile row the focus sits in
// column h2 (0..17), which it keeps while a button row has the focus. A focus
// that moves to another column slides the map one column with it, within the
// map's ends. It idles while a dialog is open and outside keyboard-focus mode.
#pragma once

#include "runtime/runtime.h"

class LevelsBase final : public rt::Instance {
public:
    int v = 1;        // focused row
    int h2 = 0;       // focused column of the tile rows
    int oldh2 = 0;    // h2 at the end of the previous step
    int c_level = 1;  // "current level" at creation, at most 35

    static constexpr int k_back_row = 0, k_upper_row = 1, k_lower_row = 2, k_shop_row = 3;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

private:
    void move_focus();
    void focus_tiles();
};
