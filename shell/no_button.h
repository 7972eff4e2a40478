// no_button: the dialog's No. It follows its dialog and answers it with user
// events 1 and 3; the Yes button moves the focus to it.
#pragma once

#include <string>

#include "shell/dialog_button.h"

class no_button final : public DialogButton {
public:
    std::string text;  // label (text 39; "No" for the age question)

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_left_release() override { answer_click(1, 3); }

protected:
    std::string label() const override { return text; }
};
