// go_button: GO! of a world menu. It starts a classic run of the room's world
// when the world is open (world 1 always, world w once world w - 1 has been
// completed in a classic run) and shows "Locked" otherwise; it is also the
// world menu's keyboard and gamepad navigator over the back button, the two
// world arrows, itself and the to-shop button.
//
// While a dialog is open (the shop-tutorial notice at room start) the
// navigator and GO! idle: the key that answers the dialog must not also start
// a run, which would overwrite one in progress.
#pragma once

#include "shell/Button.h"

class go_button final : public Button {
public:
    int index = 0;  // 0 "GO!" (open), 1 "Locked"; decided one step after creation
    int h = 1;      // focused cell: column 0..2
    int v = 2;      //               row 0..2; (1, 2) is GO!
    static void fields(rt::Fields& f);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_left_release() override;
    void on_draw() override;

private:
    void move_cell();
    void focus_cell() const;
};
