// The four-button touch layout and its self-polling twins.
// Left and Right stand at the bottom left, shoot (Z) and jump (Space) at the
// bottom right; each holds its key through a 260 x 260 region and glows while
// the key is down, from whatever source. The twins (nothing creates them) also
// poll the touch points themselves where the device pixel ratio is not 1;
// ButtonShoot acts through its polling alone.
#pragma once

#include "core/Controls.h"

enum class TouchButton { left, right, shoot, jump };

class touch_button : public Controls {
public:
    int pressed = 0;  // 1 while its key is down: draws the glow
    int device = -1;  // self-polling: the touch point that pressed it, -1 none
    double rz = 1;    // self-polling: the device pixel ratio at creation

    touch_button(TouchButton which, bool polls) : m_which(which), m_polls(polls) {}

    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_key_release(int key) override;
    void on_end_step() override;
    void on_draw_gui() override;

private:
    int key() const;
    void place();
    void poll();

    TouchButton m_which;
    bool m_polls;
};

// clang-format off
class ButtonLeft1  final : public touch_button { public: ButtonLeft1()  : touch_button(TouchButton::left, false) {} };
class ButtonRight1 final : public touch_button { public: ButtonRight1() : touch_button(TouchButton::right, false) {} };
class ButtonShoot1 final : public touch_button { public: ButtonShoot1() : touch_button(TouchButton::shoot, false) {} };
class ButtonJump1  final : public touch_button { public: ButtonJump1()  : touch_button(TouchButton::jump, false) {} };
class ButtonLeft   final : public touch_button { public: ButtonLeft()   : touch_button(TouchButton::left, true) {} };
class ButtonRight  final : public touch_button { public: ButtonRight()  : touch_button(TouchButton::right, true) {} };
class ButtonShoot  final : public touch_button { public: ButtonShoot()  : touch_button(TouchButton::shoot, true) {} };
class ButtonJump   final : public touch_button { public: ButtonJump()   : touch_button(TouchButton::jump, true) {} };
// clang-format on
