// Button: the base of every clickable button of the menus, the shop, the level
// overlays and the dialog box. A press gives the press look and arms the
// button; a release over it acts in a child (only while `pressed`); every
// release anywhere disarms it afterwards, so a release acts only after a press
// that began on the same button, or while a navigator holds the focus on it.
//
// A child that acts on a click overrides on_left_release, tests `pressed`,
// runs Button::on_left_release (the rest look) and then acts. A child's
// on_create runs Button::on_create first.
#pragma once

#include "shell/button_face.h"

class Button : public ButtonFace<rt::Instance> {
public:
    void on_left_press() override;  // with the click sound
    void on_draw() override;        // with the focus glow
};
