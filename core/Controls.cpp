/*
 * Draws a touch control in the overlay and turns touches near it into key input. Input takes one
 * of two paths: add_region binds a rectangle to a key and keeps its handle for drop_regions, while
 * poll_key reads the touch points itself and simulates the key. Both measure their boxes from
 * guiX, guiY and scale, as the drawing does.
 */
#include "core/Controls.h"

#include "core/hide_event.h"
#include "core/overlay_fit.h"

namespace {

constexpr double k_fade_step = 0.01;  // alpha lost per step once hidden

}  // namespace

void Controls::on_create() { dissapear = 0; }

void Controls::on_draw_gui() {
    rt::draw().sprite(sprite_index, image_index, guiX, guiY, scale, scale, 0, rt::c_white, image_alpha);
}

void Controls::on_begin_step() {
    // From alpha 1 the fade lasts about 100 steps; reaching 0 does not destroy the control here.
    if (dissapear == 1 && rt::gt(image_alpha, 0)) image_alpha -= k_fade_step;
}

void Controls::on_user(int n) {
    if (n == k_hide_event) dissapear = 1;
}

// A re-layout destroys the controls at any stage; their regions must not outlive them.
void Controls::on_destroy() { drop_regions(); }

// Returns a reference so that add_region can store into the slot. Any key but left, right and
// space shares kz.
int& Controls::handle_of(int key) {
    switch (key) {
        case rt::key::left: return kleft;
        case rt::key::right: return kright;
        case rt::key::space: return kspace;
        default: return kz;
    }
}

void Controls::add_region(int key, double dx, double dy, double w, double h) {
    int& handle = handle_of(key);
    // The old region goes first: once its handle is overwritten, nothing here could remove it.
    rt::input().remove_virtual_key(handle);
    handle = rt::input().add_virtual_key(guiX + dx * scale, guiY + dy * scale, w * scale * gridwidth,
                                         h * scale * gridheight, key);
}

void Controls::drop_regions() {
    for (int* handle : {&kleft, &kright, &kspace, &kz}) {
        if (*handle >= 0) rt::input().remove_virtual_key(*handle);
        *handle = -1;
    }
}

bool Controls::touch_down_in(int point, double dx, double dy, double w, double h) const {
    return touch_pressed_in_overlay_box(point, guiX + dx * scale, guiY + dy * scale, w * scale * gridwidth,
                                        h * scale * gridheight);
}

Controls::Poll Controls::poll_key(int key, double half, int& pressed, int& device) const {
    rt::Input& in = rt::input();
    for (int point = 0; point < rt::Input::k_touch_count; ++point) {
        if (!touch_down_in(point, -half, -half, 2 * half, 2 * half)) continue;
        in.simulate_press(key);
        pressed = 1;
        device = point;
        return Poll::pressed;
    }
    // Only the stored point counts, wherever it is now, so a finger that slid out of the square
    // still releases the key.
    if (!in.touch_released(device)) return Poll::none;
    in.simulate_release(key);
    pressed = 0;
    return Poll::released;
}
