// Keyboard, pointer/touch, on-screen virtual keys and gamepads, sampled once
// per frame. Everything a handler reads was fixed at the last sample(), so all
// readers in a frame agree. Simulated presses and releases share one key state
// with the real keyboard and the virtual keys; they are latched and take effect
// at the next sample, where a press of a key already down is no fresh press and
// a press and release in the same step still count as one fresh press.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/input_event.h"

namespace rt {

// A gamepad that appeared (discovered) or went away (lost) since the last sample.
struct PadEvent { int pad = 0; bool connected = false; };

enum class MouseButton : uint8_t { left, right };

class Input {
public:
    static constexpr int k_key_count = 256;
    static constexpr int k_touch_count = 4;
    static constexpr int k_pad_count = 4;
    static constexpr int k_pad_buttons = 16;

    // ---- Frame
    // Take this frame's raw events and pad states (the runtime calls it at the start of every step).
    void sample(const std::vector<InputEvent>& events, const PadState pads[k_pad_count]);

    // ---- Keyboard (classic key codes; out-of-range codes read as up)
    bool key_held(int key) const;
    bool key_pressed(int key) const;   // went down this step
    bool key_released(int key) const;  // came up this step
    bool any_key_held() const;
    bool any_key_pressed() const;
    bool any_key_released() const;
    // Keys that went down / came up this step, in the order it happened (drives key events).
    const std::vector<int>& keys_pressed() const { return m_pressed_list; }
    const std::vector<int>& keys_released() const { return m_released_list; }
    // Put a key down / up as if it were typed; takes effect at the next sample.
    void simulate_press(int key);
    void simulate_release(int key);

    // ---- On-screen virtual keys (rectangles in overlay coordinates)
    // Bind a rectangle to a key; the key is held while a touch (or the pressed mouse) lies inside. Returns a handle.
    int add_virtual_key(double x, double y, double width, double height, int key);
    // Remove one virtual key by handle (its key comes up at the next sample if nothing else holds it).
    void remove_virtual_key(int handle);
    // Remove every virtual key (the runtime calls it when a room ends).
    void clear_virtual_keys();
    int virtual_key_count() const { return static_cast<int>(m_virtual_keys.size()); }

    // ---- Double tap as a right click
    // Some platforms read a quick double tap as a right mouse click. This runtime never
    // does (a touch is touch point 0 and the left button), so the setting changes
    // nothing; it is kept so that what a game asks for reads back.
    void set_double_tap_right_click(bool on) { m_double_tap_right_click = on; }
    bool double_tap_right_click() const { return m_double_tap_right_click; }

    // ---- Coordinate mappings (room = window * scale + offset; likewise overlay)
    // Set by the runtime from view 0 and the application surface's placement.
    void set_room_mapping(double scale_x, double scale_y, double offset_x, double offset_y);
    // Set by the runtime from the screen-overlay size.
    void set_overlay_mapping(double scale_x, double scale_y, double offset_x, double offset_y);

    // ---- Pointer 0: the mouse or the first touch
    bool mouse_held(MouseButton button) const;
    bool mouse_pressed(MouseButton button) const;
    bool mouse_released(MouseButton button) const;
    double mouse_window_x() const { return window_x(0); }  // device pixels
    double mouse_window_y() const { return window_y(0); }
    double mouse_room_x() const { return room_x(0); }
    double mouse_room_y() const { return room_y(0); }
    double mouse_overlay_x() const { return overlay_x(0); }
    double mouse_overlay_y() const { return overlay_y(0); }
    // False after the pointer left the window, until it moves or presses again.
    bool pointer_in_window() const { return m_in_window; }

    // ---- Touch points 0-3 (point 0 is pointer 0, so the mouse's left button counts as it)
    bool touch_held(int point) const;
    bool touch_pressed(int point) const;   // went down this step
    bool touch_released(int point) const;  // came up this step
    double window_x(int point) const;
    double window_y(int point) const;
    double room_x(int point) const;
    double room_y(int point) const;
    double overlay_x(int point) const;
    double overlay_y(int point) const;

    // ---- Gamepads 0-3, standard layout (pad -1 or a disconnected pad reads as nothing held, 0)
    bool pad_connected(int pad) const;
    bool pad_held(int pad, int button) const;
    bool pad_pressed(int pad, int button) const;
    bool pad_released(int pad, int button) const;
    // Axis 0/1 the left stick (right, down positive), 2/3 the right stick.
    double pad_axis(int pad, int axis) const;
    // Pads discovered and lost since the last sample, in order.
    const std::vector<PadEvent>& pad_events() const { return m_pad_events; }

private:
    struct Mapping { double sx = 1, sy = 1, ox = 0, oy = 0; };
    struct Point { bool held = false, pressed = false, released = false; double x = 0, y = 0; };
    struct VirtualKey { int handle; double x, y, w, h; int key; };
    struct Simulated { int key; bool down; };

    static bool key_ok(int key) { return key >= 0 && key < k_key_count; }
    const PadState* pad(int pad) const;
    void key_down(int key);
    void key_up(int key);
    void point_edge(int point, bool down);
    void update_virtual_keys();

    // Keyboard
    bool m_held[k_key_count] = {};
    bool m_pressed[k_key_count] = {};
    bool m_released[k_key_count] = {};
    bool m_physical[k_key_count] = {};  // the real keyboard holds it
    bool m_virtual[k_key_count] = {};   // a virtual key holds it
    std::vector<int> m_pressed_list, m_released_list;
    std::vector<Simulated> m_simulated;
    int m_held_count = 0;

    // Virtual keys
    std::vector<VirtualKey> m_virtual_keys;
    int m_next_handle = 1;
    bool m_double_tap_right_click = true;

    // Pointer and touches
    Point m_points[k_touch_count];
    bool m_mouse_left = false, m_touch0 = false;
    bool m_right_held = false, m_right_pressed = false, m_right_released = false;
    bool m_in_window = true;
    Mapping m_room, m_overlay;

    // Pads
    PadState m_pads[k_pad_count];
    PadState m_previous[k_pad_count];
    std::vector<PadEvent> m_pad_events;
};

}  // namespace rt
