// ButtonBasic: a button without tweens that shows frame 1 while pressed and
// raises its own user event 0 on a release that follows a press on it. No
// screen uses it.
#pragma once

#include "runtime/runtime.h"

class ButtonBasic : public rt::Instance {
public:
    bool pressed = false;

    void on_create() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_global_left_release() override;
};
