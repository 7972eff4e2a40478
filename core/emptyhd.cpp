/*
 * A knock lasts while breakbrick is 1: on_step animates it until the frame check or the
 * animation's end clears the flag, and the next step resets the frame and mute.
 */
#include "core/emptyhd.h"

#include "shell/sounds.h"

namespace {
constexpr double k_knock_anim = 0.4;
constexpr double k_knock_end_frame = 4;  // reached after 10 steps
}  // namespace

void emptyhd::on_create() {
    block::on_create();
    image_index = 0;
}

void emptyhd::on_step() {
    if (breakbrick != 1) {
        image_speed = 0;
        image_index = 0;
        mute = 0;
        return;
    }
    // Only the knock's first step sees frame 0, so the sound plays once.
    if (rt::eq(image_index, 0) && mute == 0) play_sound("sfx_hit");
    image_speed = k_knock_anim;
    if (rt::ge(image_index, k_knock_end_frame)) breakbrick = 0;
}

void emptyhd::on_animation_end() { breakbrick = 0; }
