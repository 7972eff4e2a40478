// View 0 (what the application surface shows of the room) and view 1, a stored
// offset that is never rendered (the level map keeps its scroll in view 1's x,
// the shop lists in its y; 0 at each fresh room entry). The runtime updates the
// follow once a step, before drawing.
#pragma once

#include "runtime/instance.h"
#include "runtime/screen.h"

namespace rt {

struct View {
    bool enabled = false;          // off: the view is the whole room at 0,0
    double x = 0, y = 0;           // position in the room
    double width = k_screen_width, height = k_screen_height;
    int port_width = k_screen_width, port_height = k_screen_height;
    double border_x = 0, border_y = 0;  // follow keeps the target this far from the edges
    Id follow = noone;             // a target instance, or
    KindId follow_kind = -1;       // the first active instance of a kind
};

struct ViewOffset { double x = 0, y = 0; };

// A rectangle of the room.
struct RoomArea { double x = 0, y = 0, width = 0, height = 0; };

// View 0 and view 1 of the current runtime.
View& view();
ViewOffset& view1();
// What the screen shows of the room: view 0's rectangle, or the whole room while the view is off.
RoomArea view_area();
// Moves view 0 to keep its follow target inside the border, clamped to the room (the frame loop calls it).
void update_view(View& v, double room_width, double room_height);

}  // namespace rt
