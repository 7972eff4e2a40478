// StarsBuy: an exchange card that turns coins into 1, 5 or 10 stars (room
// property "offer", 0..2). In rm_iap it asks the dialog box first; anywhere
// else it trades at once.
#pragma once

#include "shell/Button.h"

class StarsBuy final : public Button {
public:
    int offer = 0;
    static void fields(rt::Fields& f) { f.add("offer", &StarsBuy::offer); }
};
