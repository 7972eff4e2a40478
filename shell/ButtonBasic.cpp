/*
 * The global release clears `pressed`, so user event 0 fires only if on_left_release runs before
 * it.
 */
#include "shell/ButtonBasic.h"

void ButtonBasic::on_create() {
    image_speed = 0;
    pressed = false;
}

void ButtonBasic::on_left_press() {
    image_index = 1;
    pressed = true;
}

void ButtonBasic::on_left_release() {
    if (pressed) event_user(0);
}

void ButtonBasic::on_global_left_release() {
    image_index = 0;
    pressed = false;
}
