// ReviveBuy: an exchange card that turns coins into 1, 5 or 10 revives (room
// property "offer", 0..2). In rm_iap it asks the dialog box first; anywhere
// else it trades at once (short of coins it offers a video), drops in from
// above the view toward `target_y` and draws in the draw-end pass. The
// level-failed panel's navigator finds it by its offer.
#pragma once

#include "shell/Button.h"

class ReviveBuy final : public Button {
public:
    int offer = 0;
    double target_y = 0;  // where a card outside rm_iap comes to rest
    static void fields(rt::Fields& f) { f.add("offer", &ReviveBuy::offer); }

    void on_create() override;
    void on_step() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_draw() override;
    void on_draw_end() override;

private:
    void draw_card();
};
