// The stick touch layout (a two-way stick, jump A and shoot B) and its self-polling twins.
// The stick's two halves hold Left and Right (the strip between them holds
// nothing) and it shows which way it is pushed; A holds Space and B holds Z,
// each dimming while its key is down. The twins (nothing creates them) also
// poll the touch points themselves where the device pixel ratio is not 1.
#pragma once

#include "core/Controls.h"

// The stick, `controller1` and its twin `controller`.
class touch_stick : public Controls {
public:
    int device = -1;  // self-polling: the touch point that last pushed it, -1 none
    double rz = 1;    // self-polling: the device pixel ratio at creation

    explicit touch_stick(bool polls) : m_polls(polls) {}

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;

private:
    void place(double centre_x);
    void poll();

    bool m_polls;
};

enum class StickButton { a, b };

// The face buttons A and B and their twins.
class stick_button : public Controls {
public:
    int pressed = 0;  // self-polling: 1 after its own press, until the finger lifts
    int device = -1;  // self-polling: the touch point that pressed it, -1 none
    double rz = 1;    // self-polling: the device pixel ratio at creation

    stick_button(StickButton which, bool polls) : m_which(which), m_polls(polls) {}

    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_key_release(int key) override;
    void on_step() override;

private:
    int key() const;
    void place();
    void poll();

    StickButton m_which;
    bool m_polls;
};

// clang-format off
class controller1 final : public touch_stick  { public: controller1() : touch_stick(false) {} };
class button_a1   final : public stick_button { public: button_a1()   : stick_button(StickButton::a, false) {} };
class button_b1   final : public stick_button { public: button_b1()   : stick_button(StickButton::b, false) {} };
class controller  final : public touch_stick  { public: controller()  : touch_stick(true) {} };
class button_a    final : public stick_button { public: button_a()    : stick_button(StickButton::a, true) {} };
class button_b    final : public stick_button { public: button_b()    : stick_button(StickButton::b, true) {} };
// clang-format on
