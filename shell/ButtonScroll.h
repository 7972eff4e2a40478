// ButtonScroll: the base of the shop's catalogue rows. Button's looks without
// the press sound and the glow, in the ParentScroll family (the list drag
// moves the rows). It is not a Button, so the focus loops over Buttons pass it
// by and the shop runs its own loop over the rows.
#pragma once

#include "shell/ParentScroll.h"
#include "shell/button_face.h"

class ButtonScroll : public ButtonFace<ParentScroll> {
public:
    // Nothing while the shop shows its skills page on the left tab.
    void on_draw() override;
};
