// What the three catalogue icons (Hat, Costume, Powers) share: they slide with
// the list, keep their rest y, know whether they were drawn in the last frame,
// and take their row's look and place one step after their creation, once the
// room has given them their row.
#pragma once

#include "shell/ParentScroll.h"
#include "shell/shop_stage.h"

class list_icon : public ParentScroll, public ShopStage {
public:
    double y0 = 0;     // rest y
    bool vis = false;  // drawn in the last frame

protected:
    // The creation: moved by (dx, dy) from where the room placed it, scaled, animated at
    // `speed` frames a step, and its row taken one step later (alarm 0).
    void start(double dx, double dy, double scale, double speed);
    // Alarm 0: the sprite (unless -1), then down to row `row` of the list, which is its rest y.
    void take_row(int row, int sprite);
};
