// Pause: the in-level pause button in the screen overlay's top right corner.
// P (the keyboard, its on-screen key, a touch near it, or the pad's start and
// select through the gamepad bridge) opens the pause menu one step later,
// unless the level is over or something else holds it. The hide event fades
// it out for good. It is no Controls: rebuilding the touch layout leaves it.
#pragma once

#include "runtime/runtime.h"

class Pause final : public rt::Instance {
public:
    int dissapear = 0;          // 1 once the level is over: the button fades out
    double scale = 1;           // drawing and hit-area scale
    double guiX = 0, guiY = 0;  // place on the screen overlay, which is the view's size
    double gridwidth = 1, gridheight = 1;  // hit-area multipliers
    int device = -1;            // the touch point holding the simulated P, -1 none
    bool pressed = false;       // a touch on the button holds the simulated P
    double rz = 1;              // the device pixel ratio at creation
    int kpause = -1;            // the virtual key for P, -1 none

    void on_create() override;
    void on_destroy() override;
    void on_begin_step() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_user(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    // True when nothing forbids opening the menu now.
    bool may_open_menu() const;
};
