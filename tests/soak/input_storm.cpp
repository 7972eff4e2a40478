/*
 * Turns a seed into player input, frame by frame. play_frame picks a new mood when the last one
 * has run out, lets go of the holds that are due, then gives each kind of input its chance to
 * start something. Whatever starts goes through apply, which notes it as a line and hands it to
 * the backend; what must end later is queued as a Hold. All draws come from one generator, so an
 * added, dropped or moved draw changes what follows for the same seed. Frames must come in rising
 * order, as holds and moods end by frame number.
 */
#include "tests/soak/input_storm.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "runtime/runtime.h"
#include "shell/globals.h"

namespace {

// How often, per frame, each kind of input starts.
constexpr double k_key_chance = 0.12;
constexpr double k_mouse_move_chance = 0.04;
constexpr double k_mouse_press_chance = 0.025;
constexpr double k_drag_move_chance = 0.3;
constexpr double k_mouse_leave_chance = 0.002;
constexpr double k_touch_chance = 0.015;
constexpr double k_touch_move_chance = 0.2;
constexpr double k_pad_plug_chance = 0.004;
constexpr double k_pad_button_chance = 0.03;
constexpr double k_pad_axis_chance = 0.02;
constexpr double k_resize_chance = 0.0015;
// Now and then the storm plays for a while: runs right, jumps and shoots, so that a level is
// crossed far enough to meet its enemies, its pits and its flag; everything else comes rarer then.
constexpr int k_mood_min = 200, k_mood_spread = 600;
constexpr double k_play_share = 0.5;
constexpr double k_play_damping = 0.15;

// The game's own keys come most often; any other key, and codes a browser may
// hand over that no key table knows (0 for unknown keys, 229 while composing), less.
constexpr int k_game_keys[] = {37, 38, 39, 40, 32, 90, 88, 80, 13, 27, 8};
constexpr int k_odd_codes[] = {0, 9, 16, 17, 18, 46, 112, 123, 229, 255};

// Browser windows of desktops, phones either way up, a 4K screen, a sliver, and a frame all but hidden.
constexpr std::pair<int, int> k_windows[] = {{1920, 1080}, {1280, 720}, {1200, 720}, {800, 600}, {1024, 768},
                                            {360, 640},   {640, 360},  {412, 915},  {3840, 2160}, {300, 150},
                                            {1, 1}};

// The event and the noted line carry this same rounded text, so a replay gets the very same
// position; the members keep the unrounded one.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

// Bytes are taken unsigned, so a name with bytes above 127 hashes alike whether or not char is
// signed. The product wraps at 64 bits, which is well defined for unsigned numbers, and an empty
// name gives the starting value.
uint64_t seed_of(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

InputStorm::InputStorm(rt::HeadlessBackend& backend, uint64_t seed) : m_backend(backend), m_random(seed) {}

bool InputStorm::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
bool InputStorm::now(double p) { return chance(m_playing ? p * k_play_damping : p); }
// n must be above 0; the result runs from 0 to n - 1.
int InputStorm::below(int n) { return static_cast<int>(m_random() % static_cast<uint64_t>(n)); }
double InputStorm::between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }

// Frame 12 with the words key_down and 39 becomes the line "12 key_down 39". The event also
// carries its line number, counted from 1.
void InputStorm::apply(int frame, std::vector<std::string> words) {
    rt::TimelineEvent e{frame, std::move(words), static_cast<int>(m_lines.size()) + 1};
    std::string line = std::to_string(frame);
    for (const std::string& w : e.words) line += " " + w;
    m_lines.push_back(line);
    rt::apply_timeline_event(m_backend, e);
}

void InputStorm::play_frame(int frame) {
    // m_mood_until starts at 0, so frame 0 already picks a mood; each lasts 200 to 799 frames.
    if (frame >= m_mood_until) {
        m_playing = chance(k_play_share);
        m_mood_until = frame + k_mood_min + below(k_mood_spread);
    }
    // Comes before the new input, so a key let go in this frame can be pressed again in it.
    release_due(frame);
    if (m_playing) play(frame);
    keys(frame);
    pointer(frame);
    touches(frame);
    pads(frame);
    window(frame);
}

void InputStorm::release_due(int frame) {
    // Stable order: holds let go in the order they began.
    std::vector<Hold> due;
    auto split = std::stable_partition(m_holds.begin(), m_holds.end(), [&](const Hold& h) { return h.until > frame; });
    due.assign(split, m_holds.end());
    m_holds.erase(split, m_holds.end());
    for (Hold& h : due) {
        const std::string& action = h.release[0];
        if (action == "key_up") m_key_held[std::stoi(h.release[1])] = false;
        // A right-button release has a fourth word, "right"; a left one has three.
        if (action == "mouse_up") m_mouse_held[h.release.size() > 3 ? 1 : 0] = false;
        if (action == "touch_up") m_touch_held[std::stoi(h.release[1])] = false;
        if (action == "touch_up" || action == "mouse_up") {
            // Let go where the point is now: the last move of a drag.
            const Point p = action == "mouse_up" ? m_mouse_at : m_touch_at[std::stoi(h.release[1])];
            h.release[action == "mouse_up" ? 1 : 2] = num(p.x);
            h.release[action == "mouse_up" ? 2 : 3] = num(p.y);
        }
        apply(frame, h.release);
    }
}

void InputStorm::hold_key(int frame, int key, int frames) {
    // A key already down stays as it is: no second key_down, and its release is not put off.
    if (m_key_held[key]) return;
    m_key_held[key] = true;
    apply(frame, {"key_down", std::to_string(key)});
    // A hold of 1 frame is let go among the next frame's events, so just one step sees the key
    // down.
    m_holds.push_back({frame + frames, {"key_up", std::to_string(key)}});
}

void InputStorm::play(int frame) {
    // A player who paused goes on: Enter on the focused resume, or a press on what the menu shows.
    if (global::pausa && chance(0.03)) {
        if (chance(0.5)) hold_key(frame, rt::key::enter, 1);
        else press_pointer(frame, false);
        return;
    }
    if (chance(0.1)) hold_key(frame, chance(0.85) ? rt::key::right : rt::key::left, 30 + below(300));
    if (chance(0.04)) hold_key(frame, rt::key::space, 3 + below(25));  // a hop or a full jump
    if (chance(0.02)) hold_key(frame, rt::key::z, 1 + below(3));
}

void InputStorm::keys(int frame) {
    if (!now(k_key_chance)) return;
    int key;
    // 0 to 5 takes a game key, 6 and 7 a letter, 8 a digit and 9 an odd code: 60, 20, 10 and 10
    // percent. Each code must stay below 256, the size of m_key_held.
    const int pick = below(10);
    if (pick < 6) key = k_game_keys[below(std::size(k_game_keys))];
    else if (pick < 8) key = 'A' + below(26);
    else if (pick < 9) key = '0' + below(10);
    else key = k_odd_codes[below(std::size(k_odd_codes))];
    // Mostly taps, sometimes a long hold (running, a held jump).
    hold_key(frame, key, chance(0.5) ? 1 + below(3) : 1 + below(120));
}

void InputStorm::pointer(int frame) {
    const bool held = m_mouse_held[0] || m_mouse_held[1];
    if (held && now(k_drag_move_chance)) {
        m_mouse_at = {m_mouse_at.x + between(-40, 40), m_mouse_at.y + between(-40, 40)};
        apply(frame, {"mouse_move", num(m_mouse_at.x), num(m_mouse_at.y)});
        return;
    }
    if (!held && now(k_mouse_leave_chance)) {
        apply(frame, {"mouse_leave"});
        return;
    }
    if (now(k_mouse_move_chance)) {
        m_mouse_at = target();
        apply(frame, {"mouse_move", num(m_mouse_at.x), num(m_mouse_at.y)});
    }
    if (!held && now(k_mouse_press_chance)) press_pointer(frame, chance(0.1));
}

void InputStorm::press_pointer(int frame, bool right) {
    // Needed here as well as in pointer, because play calls this directly; only one mouse button
    // is down at a time.
    if (m_mouse_held[0] || m_mouse_held[1]) return;
    m_mouse_at = target();
    std::vector<std::string> down{"mouse_down", num(m_mouse_at.x), num(m_mouse_at.y)};
    // The blanks are filled in by release_due, since a drag may move the pointer before the button
    // goes up.
    std::vector<std::string> up{"mouse_up", "", ""};
    if (right) down.push_back("right"), up.push_back("right");
    m_mouse_held[right ? 1 : 0] = true;
    apply(frame, down);
    m_holds.push_back({frame + 1 + (chance(0.7) ? below(4) : below(60)), up});
}

void InputStorm::touches(int frame) {
    for (int p = 0; p < 4; ++p)
        if (m_touch_held[p] && now(k_touch_move_chance)) {
            m_touch_at[p] = {m_touch_at[p].x + between(-30, 30), m_touch_at[p].y + between(-30, 30)};
            apply(frame, {"touch_move", std::to_string(p), num(m_touch_at[p].x), num(m_touch_at[p].y)});
        }
    if (!now(k_touch_chance)) return;
    const int p = below(4);
    if (m_touch_held[p]) return;
    m_touch_held[p] = true;
    m_touch_at[p] = target();
    apply(frame, {"touch_down", std::to_string(p), num(m_touch_at[p].x), num(m_touch_at[p].y)});
    m_holds.push_back({frame + 1 + (chance(0.5) ? below(5) : below(150)), {"touch_up", std::to_string(p), "", ""}});
}

void InputStorm::pads(int frame) {
    if (now(k_pad_plug_chance)) {
        const int p = below(4);
        m_pad_connected[p] = !m_pad_connected[p];
        apply(frame, {m_pad_connected[p] ? "pad_connect" : "pad_disconnect", std::to_string(p)});
    }
    for (int p = 0; p < 4; ++p) {
        if (!m_pad_connected[p]) continue;
        if (now(k_pad_button_chance)) {
            const std::string pad = std::to_string(p), button = std::to_string(below(16));
            apply(frame, {"pad_button", pad, button, "1"});
            // No held flag is kept for pad buttons, so a button can be pressed again while down.
            // Each press queues its own release, which goes out even if the pad has been unplugged
            // by then.
            m_holds.push_back({frame + 1 + (chance(0.6) ? below(3) : below(90)), {"pad_button", pad, button, "0"}});
        }
        if (now(k_pad_axis_chance)) {
            const int kind = below(3);
            // A third each: centred, pushed all the way, or somewhere between. No release is
            // queued, so the storm sets the axis anew only when a later draw picks it.
            const double v = kind == 0 ? 0 : kind == 1 ? (chance(0.5) ? 1 : -1) : between(-1, 1);
            apply(frame, {"pad_axis", std::to_string(p), std::to_string(below(4)), num(v)});
        }
    }
}

void InputStorm::window(int frame) {
    // Uses chance and not now, so resizes are not damped during play; 0.0015 is about one in 667
    // frames.
    if (!chance(k_resize_chance)) return;
    int w, h;
    if (chance(0.7)) {
        std::tie(w, h) = k_windows[below(std::size(k_windows))];
    } else {
        w = 50 + below(4000);
        h = 50 + below(3000);
    }
    apply(frame, {"window", std::to_string(w), std::to_string(h)});
}

InputStorm::Point InputStorm::target() {
    // Out of 20, 10 aim at something drawn, 7 anywhere in the canvas and 3 anywhere in the window
    // or up to 200 beyond its edges. With nothing drawn in view, the first 10 go to the canvas as
    // well.
    const int pick = below(20);
    if (pick < 10) {
        // On something drawn in the view: a button, the hero, a block.
        const rt::RoomArea area = rt::view_area();
        std::vector<const rt::Instance*> shown;
        for (const rt::Instance* i : rt::world().all())
            if (i->active() && i->visible && i->sprite_index >= 0 && i->x >= area.x && i->x < area.x + area.width &&
                i->y >= area.y && i->y < area.y + area.height)
                shown.push_back(i);
        if (!shown.empty()) {
            const rt::Instance* i = shown[below(static_cast<int>(shown.size()))];
            return room_to_window(i->x + between(-8, 8), i->y + between(-8, 8));
        }
    }
    const double cw = m_backend.canvas_width() > 0 ? m_backend.canvas_width() : m_backend.last_sizes().app_width;
    const double ch = m_backend.canvas_height() > 0 ? m_backend.canvas_height() : m_backend.last_sizes().app_height;
    if (pick < 17) return {m_backend.canvas_left() + between(0, cw), m_backend.canvas_top() + between(0, ch)};
    return {between(-200, m_backend.window_width() + 200), between(-200, m_backend.window_height() + 200)};
}

InputStorm::Point InputStorm::room_to_window(double x, double y) const {
    const rt::RoomArea area = rt::view_area();
    const double cw = m_backend.canvas_width() > 0 ? m_backend.canvas_width() : m_backend.last_sizes().app_width;
    const double ch = m_backend.canvas_height() > 0 ? m_backend.canvas_height() : m_backend.last_sizes().app_height;
    // With a view 480 wide starting at 100 and a canvas 960 wide starting at 20, x = 148 gives 20
    // + 48 * 2 = 116. An empty view scales by 1 instead of dividing by zero.
    const double sx = area.width > 0 ? cw / area.width : 1, sy = area.height > 0 ? ch / area.height : 1;
    return {m_backend.canvas_left() + (x - area.x) * sx, m_backend.canvas_top() + (y - area.y) * sy};
}
