/*
 * A release flips the held and saved setting; gain and frame follow in the step handler, once no
 * question exists.
 */
#include "overlays/MuteSettings.h"

#include "overlays/Mute.h"
#include "shell/question.h"

void MuteSettings::on_create() {
    Button::on_create();
    mute = read_mute();
    image_speed = 0;
}

void MuteSettings::on_step() {
    if (!rt::exists<question>()) apply_mute(*this, mute);
}

void MuteSettings::on_left_release() {
    if (rt::exists<question>()) return;  // the dialog holds the screen
    Button::on_left_release();
    mute = flip_mute(mute);
}
