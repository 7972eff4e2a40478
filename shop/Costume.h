// Costume: the icon of one row of the suits list, room property "suit" (0..4), beside the
// row's Buy button. It is drawn only on its own list and slides with it.
#pragma once

#include "shell/ParentScroll.h"
#include "shell/shop_stage.h"

class Costume final : public ParentScroll, public ShopStage {
public:
    int suit = 0;      // the row
    double y0 = 0;   // rest y
    bool vis = false;  // drawn in the last frame
    static void fields(rt::Fields& f) { f.add("suit", &Costume::suit); }
};
