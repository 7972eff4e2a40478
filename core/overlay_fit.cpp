#include "core/overlay_fit.h"

rt::RoomArea fit_overlay_to_view() {
    // The view's own size, also where a room leaves the view off (the hero sizes it either way).
    rt::RoomArea v = rt::view_area();
    v.width = rt::view().width;
    v.height = rt::view().height;
    rt::set_overlay_size(static_cast<int>(v.width), static_cast<int>(v.height));
    return v;
}
