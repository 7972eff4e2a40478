#include "menus/Stars.h"

#include <algorithm>

namespace {
constexpr int k_frame_alarm = 0;
constexpr int k_last_frame = 3;  // three stars
}  // namespace

void Stars::on_create() {
    image_speed = 0;
    image_index = 0;
    alarm[k_frame_alarm] = 1;
}

void Stars::on_alarm(int n) {
    // The tile hands over only states 1..4; the clamp keeps a stray value on a frame of the strip.
    if (n == k_frame_alarm) image_index = std::clamp(index - 1, 0, k_last_frame);
}

void Stars::set_index(int state) {
    if (state == index) return;
    index = state;
    alarm[k_frame_alarm] = 1;
}
