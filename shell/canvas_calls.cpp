/*
 * Sets view 0's size and port and two device settings; the four canvas functions have empty
 * bodies, so their arguments have no effect.
 */
#include "shell/canvas_calls.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace {
constexpr double k_mobile_view_width = 640;
}  // namespace

void canvas_fullscreen(double base_size) {}
void canvas_fullscreen2(double base_size) {}
void scale_canvas(double base_width, double base_height, double width, double height, bool centre) {}
void scale_room(double base_width, double base_height, double width, double height, bool centre) {}

void MobileDisplay() {
    // At least 1, as the width divides below: a 1080 x 1920 display gives a view of 640 x 1137.8.
    const int dw = std::max(1, rt::display_width()), dh = rt::display_height();
    rt::View& v = rt::view();
    v.port_width = dw;
    v.port_height = dh;
    v.width = k_mobile_view_width;
    v.height = k_mobile_view_width * dh / dw;
    v.y = rt::room_height() - v.height;
}

void MobileSetup() {
    rt::input().set_double_tap_right_click(false);
    rt::system().set_power_saving(false);
}
