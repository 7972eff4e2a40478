#include "shell/fadeout.h"

#include "shell/approach.h"
#include "shell/transition.h"

namespace {
constexpr double k_final_alpha = 2;  // opaque from 1 on; the extra keeps it black while it settles
}

void fadeout::on_create() { fade = transition_fade_step(); }

void fadeout::on_end_step() { alpha = approach(alpha, k_final_alpha, fade); }

void fadeout::on_draw_end() {
    const rt::View& v = rt::view();
    double left = v.enabled ? v.x : 0, top = v.enabled ? v.y : 0;
    double width = v.enabled ? v.width : rt::room_width();
    double height = v.enabled ? v.height : rt::room_height();
    draw_black_cover(left, top, left + width, top + 2 * height, alpha);
}
