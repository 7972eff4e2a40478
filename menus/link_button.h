// link_button: what the menus' room buttons share (the back button, the shop
// button, the settings button and the language buttons). A release acts only
// while no dialog box is open and only when the button is armed (a press that
// began on it, or a navigator's focus): the rest look, then the button's own
// action. The press shows only while no dialog is open, unless the button
// says otherwise.
#pragma once

#include "shell/Button.h"

class link_button : public Button {
public:
    void on_left_press() override;
    void on_left_release() override;

protected:
    // The button's work on a counted release, after the rest look.
    virtual void act() = 0;
    // True: the press look and the click also show while a dialog is open.
    virtual bool presses_under_dialog() const { return false; }
    // A Transition from here to room `rm`.
    void go_to(int rm) const;
};
