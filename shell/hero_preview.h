// What the dialog box reads of the shop's hero preview (PlayerShop, defined by
// the shop): which hero it shows, so a purchase dialog dresses that hero.
#pragma once

#include "runtime/runtime.h"

class hero_preview : public rt::Instance {
public:
    double player = 1;  // hero 1..4 on show
};
