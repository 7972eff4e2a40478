// Powers: the icon of one row of the powers list, room property "bullet" (0..6), beside the
// row's Buy button. It is drawn only on its own list and slides with it.
#pragma once

#include "shell/ParentScroll.h"
#include "shell/shop_stage.h"

class Powers final : public ParentScroll, public ShopStage {
public:
    int bullet = 0;      // the row
    double y0 = 0;   // rest y
    bool vis = false;  // drawn in the last frame
    static void fields(rt::Fields& f) { f.add("bullet", &Powers::bullet); }
};
