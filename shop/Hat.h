// Hat: the icon of one row of the hats list, room property "hat" (0..5), beside the
// row's Buy button. It is drawn only on its own list and slides with it. A press
// tries the hat on the shop's hero preview (nothing is bought or saved); row 0,
// the hero's own hair, shows and tries on the chosen hero's head.
#pragma once

#include "shop/list_icon.h"

class Hat final : public list_icon {
public:
    int hat = 0;      // the row
    static void fields(rt::Fields& f) { f.add("hat", &Hat::hat); }

    void on_create() override;
    void on_alarm(int n) override;
    void on_left_press() override;
    void on_draw() override;
};
