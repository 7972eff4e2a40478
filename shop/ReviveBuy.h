// ReviveBuy: an exchange card that turns coins into 1, 5 or 10 revives (room
// property "offer", 0..2). In rm_iap it asks the dialog box first; anywhere
// else it trades at once, drops in from above the view and draws in the
// draw-end pass. The level-failed panel's navigator finds it by its offer.
#pragma once

#include "shell/Button.h"

class ReviveBuy final : public Button {
public:
    int offer = 0;
    double target_y = 0;  // where a card outside rm_iap comes to rest
    static void fields(rt::Fields& f) { f.add("offer", &ReviveBuy::offer); }
};
