// accept: the single Accept button of a notice and of the consent panel. It
// follows its panel, always glows, and runs the focus loop over every Button
// (without the focus tick). A click closes its dialog or gives consent on its
// consent panel, then finishes the shop tutorial when it stands at stage 2.
#pragma once

#include "shell/dialog_button.h"

class accept final : public DialogButton {
public:
    rt::Id panel = rt::noone;  // the consent panel that made it (else `dialog` is set)

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_left_release() override;

protected:
    std::string label() const override;
};
