// Shop: the main menu's way to the shop. On the first visit ("shop tutorial"
// at stage 0) it is the one button that answers, and it stands lit over a
// cover that darkens the rest of the room. Its draw-end pass draws it again
// over every other instance; that copy carries the label, to the right of the
// ordinary copy's (the sprite's face is laid out for it).
#pragma once

#include "shell/Button.h"

class Shop final : public Button {
public:
    double shop_tutorial = 0;  // "shop tutorial" as read at creation
    double alpha = 0;          // the cover's opacity, 0..0.75
    bool ac = false;           // the cover darkens (else it clears)
    static void fields(rt::Fields& f);

    void on_create() override;
    void on_step() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_draw() override;
    void on_draw_end() override;
};
