#include "shell/fadeout.h"

#include "shell/approach.h"
#include "shell/transition.h"

namespace {
constexpr double k_final_alpha = 2;  // opaque from 1 on; the extra keeps it black while it settles
}

void fadeout::on_create() { fade = transition_fade_step(); }

void fadeout::on_end_step() { alpha = approach(alpha, k_final_alpha, fade); }

void fadeout::on_draw_end() {
    const rt::RoomArea v = rt::view_area();
    draw_black_cover(v.x, v.y, v.x + v.width, v.y + 2 * v.height, alpha);
}
