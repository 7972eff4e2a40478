// main_menu_button: the main menu's buttons that wait for the first shop
// visit (Classic, Levels and the game-service and social buttons). While
// "shop tutorial" read at creation is 0, or while a dialog box is open, a
// press gives no look and no sound and a release does nothing; otherwise a
// release after a press on the button (or under the navigator's focus) gives
// the rest look and then the button's own action.
#pragma once

#include "shell/Button.h"

class main_menu_button : public Button {
public:
    double shop_tutorial = 0;  // "shop tutorial" as read at creation
    static void fields(rt::Fields& f) { f.add("shop_tutorial", &main_menu_button::shop_tutorial); }

    void on_left_press() override;
    void on_left_release() override;

protected:
    // Reads "shop tutorial" into shop_tutorial; each child calls it where its creation reads it.
    void read_shop_tutorial();
    // The button's work on a counted release, after the rest look.
    virtual void act() = 0;

private:
    bool answers() const;
};
