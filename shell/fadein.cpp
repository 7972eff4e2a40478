#include "shell/fadein.h"

#include "shell/approach.h"
#include "shell/transition.h"

void fadein::on_create() { fade = transition_fade_step(); }

void fadein::on_end_step() {
    alpha = approach(alpha, 0, fade);
    // Tolerant: twenty steps of 0.05 leave a rounding crumb above 0.
    if (rt::eq(alpha, 0)) destroy();
}

void fadein::on_draw_end() { draw_black_cover(0, 0, rt::room_width(), rt::room_height(), alpha); }
