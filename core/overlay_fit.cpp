#include "core/overlay_fit.h"

rt::RoomArea fit_overlay_to_view() {
    // The view's own size, also where a room leaves the view off (the hero sizes it either way).
    rt::RoomArea v = rt::view_area();
    v.width = rt::view().width;
    v.height = rt::view().height;
    rt::set_overlay_size(static_cast<int>(v.width), static_cast<int>(v.height));
    return v;
}

bool touch_pressed_in_overlay_box(int point, double left, double top, double width, double height) {
    const rt::Input& in = rt::input();
    if (!in.touch_pressed(point)) return false;
    const rt::RoomArea v = rt::view_area();
    const double px = in.room_x(point) - v.x, py = in.room_y(point) - v.y;
    return px > left && px < left + width && py > top && py < top + height;
}
