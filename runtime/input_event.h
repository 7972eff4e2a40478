// Raw input as the platform reports it. Events come in the order they happened
// since the last poll. Key codes are the classic ones (Left 37, Up 38, Right 39,
// Down 40, Enter 13, Space 32, letters as ASCII capitals). Pointer positions are
// window pixels (device pixels).
#pragma once

#include <cstdint>

namespace rt {

struct InputEvent {
    enum class Kind : uint8_t {
        key_down, key_up,
        touch_down, touch_move, touch_up,   // touch points 0-3; id in `index`
        mouse_down, mouse_up, mouse_move,   // button in `index`: 0 left, 1 right
        mouse_leave,
        pad_connected, pad_disconnected,    // pad slot 0-3 in `index`
    };
    Kind kind = Kind::key_down;
    int index = 0;   // key code, touch id, mouse button or pad slot
    double x = 0, y = 0;
};

// Polled state of one gamepad in the standard layout.
struct PadState {
    bool connected = false;
    bool buttons[16] = {};
    double axes[4] = {};  // left stick x, y; right stick x, y
};

}  // namespace rt
