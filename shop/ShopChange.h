// ShopChange: the shop's page toggle (frame 0 costumes, 1 skills). A release
// flips the page, keeps the tab side, returns the list to rest and moves the
// focus to the list's first row. On the first visit (tutorial stage 1) it
// stands lit over a cover and is the one control that answers; using it moves
// the tutorial to stage 2 and opens the skills notice.
#pragma once

#include "shell/Button.h"
#include "shell/shop_stage.h"

class ShopChange final : public Button, public ShopStage {
public:
    double shop = 0;    // the page, a copy of image_index the tab bar reads
    double alpha = 0;   // the tutorial cover's opacity, 0..0.75
    bool ac = false;    // the cover rises (stage 1) or clears

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_draw() override;
    void on_draw_end() override;

private:
    void tutorial_step();
    // Stage 1 with no dialog over it: the toggle is drawn lit, over the cover.
    bool spotlit() const;
};
