// yes_button: the dialog's Yes. It follows its dialog, answers it with user
// events 0 and 2, and is the dialog's keyboard and gamepad navigator: it
// starts focused, Left and Right swap the focus with No, and it runs the focus
// loop over every Button.
#pragma once

#include <string>

#include "shell/dialog_button.h"

class yes_button final : public DialogButton {
public:
    std::string text;  // label (text 38)

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_left_release() override { answer_click(0, 2); }

protected:
    std::string label() const override { return text; }
};
