// Scroll: the shop's list drag. A drag on the right half of the room moves
// the list offset (view 1's y) with the pointer's raw movement and glides on
// after the release; every ParentScroll moves by the same amount. Bounded by
// the list on show; resting while a dialog is open or the tutorial is at stage 1.
#pragma once

#include "runtime/runtime.h"
#include "shell/shop_stage.h"

class Scroll final : public rt::Instance, public ShopStage {
public:
    bool scroll = false;      // a drag is under way
    double prevy = 0;         // the pointer's raw y at the drag's last step; 0 when idle
    int momentum = 0;         // px a step the list still glides
    bool scrolldir = false;   // the glide moves the view's top down (larger y)
    bool usemomentum = true;  // gliding on; nothing turns it off
    double maxy = -780;       // the least offset the view's top may take

    void on_create() override;
    void on_step() override;

private:
    void update_bound();
    void drag(double raw_y);
    void glide();
};
