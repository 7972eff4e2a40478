/*
 * Turns raw events, queued simulated keys and polled pad states into held, pressed and released
 * state for one step. sample() drops the last step's edges, applies simulated keys, then platform
 * events, then pads, and ends with the virtual rectangles, which need the finished points. Every
 * key source goes through key_down() and key_up(), which keep the held flags, edge flags, lists
 * and held count in step. The left mouse button and touch 0 meet in point 0 through point_edge().
 * Readers that take a key, point, pad or button check its range before indexing.
 */
#include "runtime/input.h"

#include <algorithm>

namespace rt {

// ---- Frame ---------------------------------------------------------------

void Input::sample(const std::vector<InputEvent>& events, const PadState pads[k_pad_count]) {
    // The lists name exactly the keys whose flags are set, so only those are reset instead of all
    // 256. This has to run before the lists are cleared, or old edges would stay set.
    for (int k : m_pressed_list) m_pressed[k] = false;
    for (int k : m_released_list) m_released[k] = false;
    m_pressed_list.clear();
    m_released_list.clear();
    for (Point& p : m_points) p.pressed = p.released = false;
    m_right_pressed = m_right_released = false;
    m_pad_events.clear();

    // Simulated edges of the last frame come first: they happened before
    // anything the platform queued since.
    std::vector<Simulated> simulated;
    // Swapping empties the queue, so each simulated edge is applied in one sample only.
    simulated.swap(m_simulated);
    for (const Simulated& s : simulated) s.down ? key_down(s.key) : key_up(s.key);

    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::key_down:
                if (!key_ok(e.index)) break;
                m_physical[e.index] = true;
                key_down(e.index);
                break;
            case InputEvent::Kind::key_up:
                if (!key_ok(e.index)) break;
                m_physical[e.index] = false;
                // m_virtual still holds the last sample's answer here. If a rectangle was holding
                // the key it stays down, and update_virtual_keys() lets it go later in this same
                // sample if the touch has left too.
                if (!m_virtual[e.index]) key_up(e.index);
                break;
            case InputEvent::Kind::mouse_down:
            case InputEvent::Kind::mouse_up: {
                bool down = e.kind == InputEvent::Kind::mouse_down;
                m_in_window = true;
                m_points[0].x = e.x;
                m_points[0].y = e.y;
                if (e.index == 0) {
                    m_mouse_left = down;
                    // Point 0 is down while either source is down, so letting go of the mouse
                    // during a touch gives no release, and pressing it then gives no second press.
                    point_edge(0, m_mouse_left || m_touch0);
                } else if (e.index == 1 && down != m_right_held) {
                    m_right_held = down;
                    (down ? m_right_pressed : m_right_released) = true;
                }
                break;
            }
            case InputEvent::Kind::mouse_move:
                m_in_window = true;
                m_points[0].x = e.x;
                m_points[0].y = e.y;
                break;
            case InputEvent::Kind::mouse_leave:
                m_in_window = false;
                break;
            case InputEvent::Kind::touch_down:
            case InputEvent::Kind::touch_move:
            case InputEvent::Kind::touch_up: {
                // The index is used on m_points right below, so touches beyond the four points are
                // dropped first.
                if (e.index < 0 || e.index >= k_touch_count) break;
                m_points[e.index].x = e.x;
                m_points[e.index].y = e.y;
                if (e.kind == InputEvent::Kind::touch_move) break;
                bool down = e.kind == InputEvent::Kind::touch_down;
                if (e.index == 0) {
                    m_in_window = true;
                    m_touch0 = down;
                    point_edge(0, m_mouse_left || m_touch0);
                } else {
                    point_edge(e.index, down);
                }
                break;
            }
            case InputEvent::Kind::pad_connected:
            case InputEvent::Kind::pad_disconnected:
                if (e.index < 0 || e.index >= k_pad_count) break;
                m_pad_events.push_back({e.index, e.kind == InputEvent::Kind::pad_connected});
                break;
        }
    }

    for (int i = 0; i < k_pad_count; ++i) {
        // The old state must be saved before it is overwritten, since pad_pressed() and
        // pad_released() compare the two. A disconnected pad is blanked, so a button already down
        // when the pad comes back reads as pressed in that step.
        m_previous[i] = m_pads[i];
        m_pads[i] = pads[i];
        if (!m_pads[i].connected) m_pads[i] = PadState{};
    }

    update_virtual_keys();
}

// A press of a key that is down is no fresh press; a release of a key that is
// up is nothing. Edge flags stay set for the whole step, so a press and a
// release in one step read as pressed and released, and the key as up.
void Input::key_down(int key) {
    if (m_held[key]) return;
    m_held[key] = true;
    ++m_held_count;
    // A key that goes down, up and down again in one step is held at the end but listed once.
    if (!m_pressed[key]) {
        m_pressed[key] = true;
        m_pressed_list.push_back(key);
    }
}

void Input::key_up(int key) {
    if (!m_held[key]) return;
    m_held[key] = false;
    --m_held_count;
    if (!m_released[key]) {
        m_released[key] = true;
        m_released_list.push_back(key);
    }
}

void Input::point_edge(int point, bool down) {
    Point& p = m_points[point];
    // Only a change of state makes an edge, so a repeated down or up leaves the flags alone.
    if (p.held == down) return;
    p.held = down;
    (down ? p.pressed : p.released) = true;
}

// ---- Keyboard --------------------------------------------------------------

bool Input::key_held(int key) const { return key_ok(key) && m_held[key]; }
bool Input::key_pressed(int key) const { return key_ok(key) && m_pressed[key]; }
bool Input::key_released(int key) const { return key_ok(key) && m_released[key]; }
// Relies on m_held changing nowhere but in key_down() and key_up(), which adjust the count with
// it.
bool Input::any_key_held() const { return m_held_count > 0; }
bool Input::any_key_pressed() const { return !m_pressed_list.empty(); }
bool Input::any_key_released() const { return !m_released_list.empty(); }

// A simulated press marks neither m_physical nor m_virtual. The key then stays down until a
// simulated release, a keyboard release or the end of a virtual hold brings it up.
void Input::simulate_press(int key) {
    if (key_ok(key)) m_simulated.push_back({key, true});
}

void Input::simulate_release(int key) {
    if (key_ok(key)) m_simulated.push_back({key, false});
}

// ---- Virtual keys ------------------------------------------------------------

int Input::add_virtual_key(double x, double y, double width, double height, int key) {
    // Handles count up from 1 and are not reused, so -1 matches no rectangle and removing an old
    // handle does nothing.
    if (!key_ok(key)) return -1;
    int handle = m_next_handle++;
    m_virtual_keys.push_back({handle, x, y, width, height, key});
    return handle;
}

void Input::remove_virtual_key(int handle) {
    std::erase_if(m_virtual_keys, [&](const VirtualKey& v) { return v.handle == handle; });
}

void Input::clear_virtual_keys() { m_virtual_keys.clear(); }

// Called at the end of sample(), with this frame's points: a key a virtual
// rectangle starts holding goes down; one no rectangle holds any more comes up
// unless the keyboard still holds it.
void Input::update_virtual_keys() {
    bool now[k_key_count] = {};
    for (const VirtualKey& v : m_virtual_keys) {
        // Several rectangles may share a key; one hit is enough.
        if (now[v.key]) continue;
        for (int i = 0; i < k_touch_count; ++i) {
            // A tap that went down and up within one step still presses the key once.
            if (!m_points[i].held && !m_points[i].pressed) continue;
            double px = overlay_x(i), py = overlay_y(i);
            // Left and top edges count, right and bottom do not: x 10 with width 20 takes 10 up to
            // just under 30, so rectangles set side by side never both take one point.
            if (px >= v.x && px < v.x + v.w && py >= v.y && py < v.y + v.h) {
                now[v.key] = true;
                break;
            }
        }
    }
    for (int k = 0; k < k_key_count; ++k) {
        // Only changes of the virtual hold matter. A tap within one step presses the key now, and
        // at the next sample, with the point neither held nor pressed, the key comes up.
        if (now[k] == m_virtual[k]) continue;
        m_virtual[k] = now[k];
        if (now[k]) key_down(k);
        else if (!m_physical[k]) key_up(k);
    }
}

// ---- Pointer and touches --------------------------------------------------

void Input::set_room_mapping(double scale_x, double scale_y, double offset_x, double offset_y) {
    m_room = {scale_x, scale_y, offset_x, offset_y};
}

// Virtual keys are hit-tested through this mapping inside sample(), so a change made afterwards
// affects key holds only from the next sample, while overlay_x() and overlay_y() follow it at
// once.
void Input::set_overlay_mapping(double scale_x, double scale_y, double offset_x, double offset_y) {
    m_overlay = {scale_x, scale_y, offset_x, offset_y};
}

bool Input::mouse_held(MouseButton b) const { return b == MouseButton::left ? m_points[0].held : m_right_held; }
bool Input::mouse_pressed(MouseButton b) const {
    return b == MouseButton::left ? m_points[0].pressed : m_right_pressed;
}
bool Input::mouse_released(MouseButton b) const {
    return b == MouseButton::left ? m_points[0].released : m_right_released;
}

static bool point_ok(int point) { return point >= 0 && point < Input::k_touch_count; }

bool Input::touch_held(int point) const { return point_ok(point) && m_points[point].held; }
bool Input::touch_pressed(int point) const { return point_ok(point) && m_points[point].pressed; }
bool Input::touch_released(int point) const { return point_ok(point) && m_points[point].released; }
double Input::window_x(int point) const { return point_ok(point) ? m_points[point].x : 0; }
double Input::window_y(int point) const { return point_ok(point) ? m_points[point].y : 0; }
// Points are stored in window pixels and mapped on each read: window 400 with scale 0.5 and offset
// 100 gives 300. A bad point counts as window 0 and so reads as the offset.
double Input::room_x(int point) const { return window_x(point) * m_room.sx + m_room.ox; }
double Input::room_y(int point) const { return window_y(point) * m_room.sy + m_room.oy; }
double Input::overlay_x(int point) const { return window_x(point) * m_overlay.sx + m_overlay.ox; }
double Input::overlay_y(int point) const { return window_y(point) * m_overlay.sy + m_overlay.oy; }

// ---- Gamepads ------------------------------------------------------------------

const PadState* Input::pad(int pad) const {
    // The pointer leads into m_pads, so what it shows changes at the next sample.
    if (pad < 0 || pad >= k_pad_count || !m_pads[pad].connected) return nullptr;
    return &m_pads[pad];
}

static bool button_ok(int button) { return button >= 0 && button < Input::k_pad_buttons; }

bool Input::pad_connected(int p) const { return pad(p) != nullptr; }

bool Input::pad_held(int p, int button) const {
    const PadState* s = pad(p);
    return s && button_ok(button) && s->buttons[button];
}

bool Input::pad_pressed(int p, int button) const {
    const PadState* s = pad(p);
    // A non-null s also proves p is in range for m_previous.
    return s && button_ok(button) && s->buttons[button] && !m_previous[p].buttons[button];
}

bool Input::pad_released(int p, int button) const {
    // A pad lost this step reads nothing, so its buttons do not "come up".
    const PadState* s = pad(p);
    return s && button_ok(button) && !s->buttons[button] && m_previous[p].buttons[button];
}

double Input::pad_axis(int p, int axis) const {
    const PadState* s = pad(p);
    return s && axis >= 0 && axis < 4 ? s->axes[axis] : 0;
}

}  // namespace rt
