// ClassicScroll: a list-button base that no screen uses. It has the button
// looks and handlers, loses the focus on every release, and has no drawing of
// its own (the sprite as it is).
#pragma once

#include "shell/button_face.h"

class ClassicScroll : public ButtonFace<rt::Instance> {
public:
    void on_global_left_release() override { pressed = selected = old_selected = false; }
    void on_draw() override { draw_self(); }
};
