#include "core/touch_buttons.h"

#include "core/overlay_fit.h"
#include "shell/button_face.h"

namespace {

constexpr double k_alpha = 0.9;
constexpr double k_scale = 1;
constexpr double k_half = 130;            // the region and the polled box: 260 x 260 about the centre
constexpr double k_from_bottom = 100;     // centre above the view's bottom edge
constexpr int k_place_alarm = 0;
constexpr int k_place_steps = 2;          // the hero sizes the view one step after its creation
constexpr double k_glow_alpha = 0.25;

struct Role {
    int key;
    double edge;    // 0: centre x counted from the view's left edge, 1: from its right edge
    double offset;  // centre x from that edge
};

constexpr Role role(TouchButton which) {
    switch (which) {
        case TouchButton::left: return {rt::key::left, 0, 100};
        case TouchButton::right: return {rt::key::right, 0, 300};
        case TouchButton::shoot: return {rt::key::z, 1, -300};
        default: return {rt::key::space, 1, -100};
    }
}

// ButtonLeft and ButtonRight let go of each other when a finger lands on one.
template <class Other> void let_go(int key) {
    rt::each<Other>([](Other& b) {
        b.device = -1;
        b.pressed = 0;
    });
    rt::input().simulate_release(key);
}

}  // namespace

int touch_button::key() const { return role(m_which).key; }

void touch_button::on_create() {
    Controls::on_create();
    image_alpha = k_alpha;
    scale = k_scale;
    image_xscale = image_yscale = scale;
    image_speed = 0;
    image_index = 0;
    pressed = 0;
    // The twins' jump and shoot start on touch point 0: its first lift anywhere lets go of their key.
    const bool starts_on_point_0 = m_which == TouchButton::jump || m_which == TouchButton::shoot;
    device = m_polls && starts_on_point_0 ? 0 : -1;
    rz = rt::device_pixel_ratio();
    place();
    alarm[k_place_alarm] = k_place_steps;
}

void touch_button::place() {
    const rt::RoomArea v = fit_overlay_to_view();
    const Role r = role(m_which);
    guiX = r.edge * v.width + r.offset;
    guiY = v.height - k_from_bottom;
}

void touch_button::on_alarm(int n) {
    if (n != k_place_alarm) return;
    place();
    const bool polls_only = m_polls && m_which == TouchButton::shoot;
    if (!polls_only) add_region(key(), -k_half, -k_half, 2 * k_half, 2 * k_half);
}

void touch_button::on_key_press(int k) {
    if (k == key() && dissapear == 0) pressed = 1;
}

void touch_button::on_key_release(int k) {
    if (k == key()) pressed = 0;
}

void touch_button::on_end_step() {
    if (dissapear == 1) drop_regions();
    if (m_polls) poll();
}

// Where the page scales the canvas, the twins do not trust the regions alone.
void touch_button::poll() {
    if (rt::eq(rz, 1)) return;
    const Poll poll = poll_key(key(), k_half, pressed, device);
    if (poll == Poll::pressed) {
        if (m_which == TouchButton::right) let_go<ButtonLeft>(rt::key::left);
        if (m_which == TouchButton::left) let_go<ButtonRight>(rt::key::right);
    } else if (poll == Poll::released && (m_which == TouchButton::left || m_which == TouchButton::right)) {
        device = -1;
    }
}

void touch_button::on_draw_gui() {
    if (pressed == 1) draw_glow(sprite_index, 0, guiX, guiY, scale, scale, 0, rt::c_white, image_alpha * k_glow_alpha);
    Controls::on_draw_gui();
}
