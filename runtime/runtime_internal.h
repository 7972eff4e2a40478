// The runtime's own side of a Runtime, for the runtime's sources, the backends'
// main loops, the headless runner and the runtime's tests: the platform seam and
// the calls the room manager and the page loop make. Game code uses runtime.h.
#pragma once

#include "runtime/backend.h"
#include "runtime/runtime.h"

namespace rt {

class RuntimeInternal {
public:
    // The platform the runtime was built on.
    static Backend& backend(Runtime& runtime) { return runtime.m_backend; }
    // View 0 from a room's view settings (room entry); the application surface and the
    // screen overlay take view 0's port, or the room's size while views are off.
    static void apply_room_view(Runtime& runtime, const RoomData& room);
    // Views 0 and 1 and the surface sizes as the game left them: a persistent room resumes with them.
    struct ScreenState {
        View view;
        ViewOffset view1;
        int app_width = 0, app_height = 0, overlay_width = 0, overlay_height = 0;
    };
    static ScreenState screen_state(Runtime& runtime);
    static void restore_screen(Runtime& runtime, const ScreenState& state);
    // Records the canvas placement for the pointer mapping (a size of 0 or a position below 0 keeps the last).
    static void note_canvas(Runtime& runtime, int width, int height, double left, double top);
};

// The room area of the application surface this frame (default drawing skips what lies outside).
void set_draw_cull(double x, double y, double width, double height);

}  // namespace rt
