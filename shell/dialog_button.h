// The part the dialog's Yes, No and Accept share: the dialog they answer, a
// click that raises the dialog's entry points, and their picture with its label
// in the draw-end pass, in front of the dialog.
#pragma once

#include <string>

#include "shell/Button.h"

class question;

class DialogButton : public Button {
public:
    rt::Id dialog = rt::noone;  // the dialog that made it

    void on_draw() override {}
    void on_draw_end() override;

protected:
    virtual std::string label() const = 0;
    // The dialog, while it exists.
    question* dialog_box() const;
    // A click (a release while armed): the rest look, then user events `first` and `second` of the dialog.
    void answer_click(int first, int second);
    // In keyboard-focus mode: focused now and a step ago (no focus tick), the press look a step later.
    void take_first_focus();
    static constexpr int k_press_look_alarm = 1;
};
