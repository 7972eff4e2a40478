/*
 * Plays the click sound before ButtonFace handles the press, and draws according to `selected`.
 */
#include "shell/Button.h"

#include "shell/sounds.h"

namespace {
constexpr int k_click_priority = 2;
}

void Button::on_left_press() {
    play_sound("sfx_click", k_click_priority);
    ButtonFace::on_left_press();
}

void Button::on_draw() { draw_button_picture(*this, selected); }
