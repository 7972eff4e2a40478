#include "core/touch_stick.h"

#include "core/overlay_fit.h"

namespace {

constexpr double k_alpha = 0.5;
constexpr double k_pressed_alpha = 0.25;
constexpr int k_place_alarm = 0;
constexpr int k_place_steps = 2;  // the hero sizes the view one step after its creation

// The stick: drawn larger until its second placement, which also moves it right.
constexpr double k_stick_first_scale = 2.2, k_stick_scale = 2;
constexpr double k_stick_first_x = 160, k_stick_x = 200;
constexpr double k_stick_from_bottom = 160;
// Its halves, in units of its scale from the centre: the strip between them holds no key.
constexpr double k_half_top = -60, k_half_width = 65, k_half_height = 120;
constexpr double k_left_half_x = -75, k_right_half_x = 5;
constexpr int k_frame_still = 0, k_frame_right = 1, k_frame_left = 2;

constexpr double k_button_scale = 2;
constexpr double k_region_half = 50;  // 200 x 200 at scale 2
constexpr double k_polled_half = 70;  // 280 x 280 at scale 2

struct ButtonRole {
    int key;
    double from_right;   // centre x from the view's right edge
    double from_bottom;  // centre y from the view's bottom edge
};

constexpr ButtonRole role(StickButton which) {
    return which == StickButton::a ? ButtonRole{rt::key::space, 120, 120} : ButtonRole{rt::key::z, 370, 170};
}

}  // namespace

// ---- The stick ----

void touch_stick::on_create() {
    Controls::on_create();
    image_alpha = k_alpha;
    scale = k_stick_first_scale;
    image_xscale = image_yscale = scale;
    image_speed = 0;
    image_index = k_frame_still;
    device = -1;
    rz = rt::device_pixel_ratio();
    place(k_stick_first_x);
    alarm[k_place_alarm] = k_place_steps;
}

void touch_stick::place(double centre_x) {
    const rt::RoomArea v = fit_overlay_to_view();
    guiX = centre_x;
    guiY = v.height - k_stick_from_bottom;
}

void touch_stick::on_alarm(int n) {
    if (n != k_place_alarm) return;
    image_alpha = k_alpha;
    scale = k_stick_scale;
    image_xscale = image_yscale = scale;
    place(k_stick_x);
    add_region(rt::key::left, k_left_half_x, k_half_top, k_half_width, k_half_height);
    add_region(rt::key::right, k_right_half_x, k_half_top, k_half_width, k_half_height);
}

void touch_stick::on_step() {
    if (dissapear == 1) drop_regions();
    const rt::Input& in = rt::input();
    image_index = in.key_held(rt::key::right) ? k_frame_right
                  : in.key_held(rt::key::left) ? k_frame_left
                                               : k_frame_still;
    if (m_polls) poll();
}

// Where the page scales the canvas, the twin does not trust the regions alone.
void touch_stick::poll() {
    if (rt::eq(rz, 1)) return;
    rt::Input& in = rt::input();
    for (int point = 0; point < rt::Input::k_touch_count; ++point) {
        if (touch_down_in(point, k_left_half_x, k_half_top, k_half_width, k_half_height)) {
            in.simulate_press(rt::key::left);
            in.simulate_release(rt::key::right);
            device = point;
            return;
        }
        if (touch_down_in(point, k_right_half_x, k_half_top, k_half_width, k_half_height)) {
            in.simulate_press(rt::key::right);
            in.simulate_release(rt::key::left);
            device = point;
            return;
        }
    }
    if (in.touch_released(device)) {
        in.simulate_release(rt::key::left);
        in.simulate_release(rt::key::right);
    }
}

// ---- A and B ----

int stick_button::key() const { return role(m_which).key; }

void stick_button::on_create() {
    Controls::on_create();
    image_alpha = k_alpha;
    scale = k_button_scale;
    image_xscale = image_yscale = scale;
    image_speed = 0;
    image_index = 0;
    pressed = 0;
    device = -1;
    rz = rt::device_pixel_ratio();
    place();
    alarm[k_place_alarm] = k_place_steps;
}

void stick_button::place() {
    const rt::RoomArea v = fit_overlay_to_view();
    const ButtonRole r = role(m_which);
    guiX = v.width - r.from_right;
    guiY = v.height - r.from_bottom;
}

void stick_button::on_alarm(int n) {
    if (n != k_place_alarm) return;
    place();
    add_region(key(), -k_region_half, -k_region_half, 2 * k_region_half, 2 * k_region_half);
}

// Once hidden, the fade runs to its end whatever is pressed.
void stick_button::on_key_press(int k) {
    if (k == key() && dissapear == 0) image_alpha = k_pressed_alpha;
}

void stick_button::on_key_release(int k) {
    if (k == key() && dissapear == 0) image_alpha = k_alpha;
}

void stick_button::on_step() {
    if (dissapear == 1) drop_regions();
    if (m_polls) poll();
}

void stick_button::poll() {
    if (!rt::eq(rz, 1)) poll_key(key(), k_polled_half, pressed, device);
}
