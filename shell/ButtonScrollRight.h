// ButtonScrollRight: the base of the level-select tiles, which slide with the
// level map. Button's looks without the press sound and the glow; every release
// anywhere also takes the focus away, which the level select's navigator gives
// back at its next step. The tiles set `selected` themselves.
#pragma once

#include "shell/ParentScrollRight.h"
#include "shell/button_face.h"

class ButtonScrollRight : public ButtonFace<ParentScrollRight> {
public:
    void on_global_left_release() override { pressed = selected = old_selected = false; }
};
