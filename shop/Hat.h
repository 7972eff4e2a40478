// Hat: the icon of one row of the hats list, room property "hat" (0..5), beside the
// row's Buy button. It is drawn only on its own list and slides with it.
#pragma once

#include "shell/ParentScroll.h"
#include "shell/shop_stage.h"

class Hat final : public ParentScroll, public ShopStage {
public:
    int hat = 0;      // the row
    double y0 = 0;   // rest y
    bool vis = false;  // drawn in the last frame
    static void fields(rt::Fields& f) { f.add("hat", &Hat::hat); }
};
