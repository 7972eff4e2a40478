// Powers: the icon of one row of the powers list, room property "bullet" (0..6), beside the
// row's Buy button: the look the hero's shot takes for that power (row 2 the tennis
// ball, row 4 the kunai). It is drawn only on its own list and slides with it; a
// press only clicks.
#pragma once

#include "shop/list_icon.h"

class Powers final : public list_icon {
public:
    int bullet = 0;      // the row
    static void fields(rt::Fields& f) { f.add("bullet", &Powers::bullet); }

    void on_create() override;
    void on_alarm(int n) override;
    void on_left_press() override;
    void on_draw() override;
};
