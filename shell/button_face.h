// What every clickable button shares, whatever kind family it belongs to: the
// press fields, the press and rest looks, the handlers that give them and the
// drawing. `Button` and the list bases are separate kind families (a focus
// loop over Buttons must not reach the list rows), so they share this as a
// base template over their own parent rather than as a kind. The handlers
// here are the list bases' (no press sound); Button adds its sound and glow.
#pragma once

#include <cstdint>

#include "runtime/runtime.h"
#include "shell/ctrl_tween.h"

inline constexpr double k_button_pressed_scale = 0.9;
inline constexpr double k_button_look_ms = 400;

// The looks and the picture on their own, for any instance and its two handles.
void button_look(rt::Instance& button, TweenHandle& scaletween, TweenHandle& blendtween, double to_scale,
                 uint32_t to_colour);
// Shadow, glow (when `glow`) and body at the instance's own sprite, frame, scale and angle;
// the body's blend colour is mixed 75 % toward `body_toward`.
void draw_button_picture(rt::Instance& button, bool glow, uint32_t body_toward = rt::c_white);
// The focus glow: 20 copies of a sprite's frame drawn additively 12 px around x, y,
// one every 18 degrees, each at `alpha`; the blending is normal again afterwards.
void draw_glow(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
               uint32_t colour, double alpha);
// The highlight of a button whose blend colour is `blend` at creation: 25 % toward white.
uint32_t button_highlight(uint32_t blend);

template <class Parent> class ButtonFace : public Parent {
public:
    bool pressed = false;       // a left release on the button may act
    bool selected = false;      // it has the keyboard or gamepad focus
    bool old_selected = false;  // `selected` after the previous focus loop
    TweenHandle scaletween, blendtween, angletween;
    uint32_t highlight = rt::c_white;  // blend colour while pressed or focused
    uint32_t colour = rt::c_white;     // blend colour at rest

    void press_look() { button_look(*this, scaletween, blendtween, k_button_pressed_scale, highlight); }
    void rest_look() { button_look(*this, scaletween, blendtween, 1, colour); }

    // The creation fields; the highlight comes from the blend colour the instance has now.
    void on_create() override {
        pressed = false;
        scaletween = blendtween = angletween = k_no_tween;
        highlight = button_highlight(this->image_blend);
        colour = rt::c_white;
    }
    void on_left_press() override {
        press_look();
        pressed = true;
    }
    void on_left_release() override { rest_look(); }  // `pressed` stays: a child acts on it
    void on_mouse_leave() override { rest_look(); }
    void on_global_left_release() override { pressed = false; }
    void on_room_start() override { rest_look(); }
    void on_draw() override { draw_button_picture(*this, false); }
};
