// StarsBuy: an exchange card that turns coins into 1, 5 or 10 stars (room
// property "offer", 0..2). In rm_iap it asks the dialog box first; anywhere
// else it trades at once. Short of coins it shows a notice, in English in
// every language (the dialog box drops it at once where that is text 28).
#pragma once

#include "shell/Button.h"

class StarsBuy final : public Button {
public:
    int offer = 0;
    static void fields(rt::Fields& f) { f.add("offer", &StarsBuy::offer); }

    void on_left_press() override;
    void on_left_release() override;
    void on_draw() override;
};
