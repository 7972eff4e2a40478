#include "shell/transition.h"

namespace {
constexpr double k_fade = 0.05;
constexpr double k_fade_slow_rooms = 0.1;   // at 30 steps a second: the same time on screen
constexpr double k_slow_room_speed = 30;
constexpr double k_change_above = 1.2;      // past full black, so the change is never seen
}  // namespace

double transition_fade_step() {
    return rt::eq(rt::room_speed(), k_slow_room_speed) ? k_fade_slow_rooms : k_fade;
}

void Transition::on_create() { fade = transition_fade_step(); }

void Transition::on_end_step() {
    alpha += fade;
    // Tolerant: 24 x 0.05 is 1.2 up to rounding and does not count as past it.
    if (!rt::gt(alpha, k_change_above)) return;
    if (rm == rt::room()) rt::room_restart();
    else rt::room_goto(rm);
}

void Transition::on_draw_end() { draw_black_cover(0, 0, rt::room_width(), rt::room_height(), alpha); }

void draw_black_cover(double x1, double y1, double x2, double y2, double alpha) {
    rt::Draw& d = rt::draw();
    d.set_colour(rt::c_black);
    d.set_alpha(alpha);
    d.rect(x1, y1, x2, y2);
    d.set_alpha(1);
    d.set_colour(rt::c_white);
}

void set_transition_target(int rm) {
    rt::each<Transition>([rm](Transition& t) { t.rm = rm; });
}

Transition* start_transition(int rm, double x, double y) {
    Transition* t = rt::create<Transition>(x, y);
    set_transition_target(rm);
    return t;
}
