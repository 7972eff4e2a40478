// Costume: the icon of one row of the suits list, room property "suit" (0..4), beside the
// row's Buy button. It is drawn only on its own list and slides with it. A press
// tries the suit on the shop's hero preview (nothing is bought or saved); row 0,
// no suit, shows and tries on the chosen hero's own body and arm.
#pragma once

#include "shop/list_icon.h"

class Costume final : public list_icon {
public:
    int suit = 0;      // the row
    static void fields(rt::Fields& f) { f.add("suit", &Costume::suit); }

    void on_create() override;
    void on_alarm(int n) override;
    void on_left_press() override;
    void on_draw() override;
};
