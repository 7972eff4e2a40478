/*
 * Runs the arrows that step between world menus. The frame chosen at creation from the arrow's x
 * decides its direction, and previous() reads it back for the release and for go_button's focus.
 * The input handlers change the look through shared tweens, and drawing derives shadow, glow and
 * body from the current x scale. An open question blocks press, release and spin.
 */
#include "menus/next_previous.h"

#include <algorithm>
#include <cmath>

#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/sounds.h"
#include "shell/transition.h"

namespace {

constexpr double k_rest_scale = 1.5;
constexpr double k_pressed_scale = 1.3;
constexpr double k_previous_x = 192;  // where the arrow back stands
constexpr int k_next_frame = 0, k_previous_frame = 1;
constexpr int k_click_priority = 2;
constexpr double k_spin_from = 360, k_spin_ms = 800;

// The shadow is the Button's computed from s - 0.5, so at rest it looks like a resting Button's.
constexpr double k_shadow_offset = 4, k_shadow_alpha = 0.75, k_shadow_scale_shift = 0.5;
constexpr double k_shadow_min_scale = 0.01;
constexpr double k_glow_alpha = 0.25;
constexpr double k_body_whiten = 0.75;

}  // namespace

bool next_previous::previous() const { return rt::eq(image_index, k_previous_frame); }

void next_previous::on_create() {
    Button::on_create();
    // The frame carries the direction, so it must not animate.
    image_speed = 0;
    // An arrow placed at any x other than 192 becomes a next arrow.
    image_index = rt::eq(x, k_previous_x) ? k_previous_frame : k_next_frame;
}

void next_previous::on_room_start() { button_look(*this, scaletween, blendtween, k_rest_scale, colour); }

void next_previous::on_mouse_leave() { button_look(*this, scaletween, blendtween, k_rest_scale, colour); }

void next_previous::on_left_press() {
    if (rt::exists<question>()) return;
    play_sound("sfx_click", k_click_priority);
    button_look(*this, scaletween, blendtween, k_pressed_scale, highlight);
    // Button's own press handler is not called here, so the flag that the release checks has to be
    // set by hand.
    pressed = true;
}

void next_previous::on_left_release() {
    if (!pressed || rt::exists<question>()) return;
    button_look(*this, scaletween, blendtween, k_rest_scale, colour);
    const std::optional<int> w = menu_room_world(rt::room());
    if (!w) return;
    // The ring: world 6 leads on to world 1, world 1 back to world 6.
    const int to = previous() ? (*w + k_world_count - 2) % k_world_count + 1 : *w % k_world_count + 1;
    // From world 1, previous gives (1 + 6 - 2) % 6 + 1 = 6; without the added 6 it would give 0,
    // which is no world. From world 6, next gives 6 % 6 + 1 = 1.
    if (const std::optional<int> rm = world_menu_room(to)) start_transition(*rm, x, y);
}

void next_previous::on_right_press() {
    if (rt::exists<question>()) return;
    // A spin still running is cancelled first, so that two tweens do not both drive the angle.
    tween_cancel(angletween);
    angletween = tween_create(*this, tween_angle, k_spin_from, 0, k_spin_ms, k_spin_easing);
    pressed = false;  // a left press in progress no longer counts
    button_look(*this, scaletween, blendtween, k_rest_scale, colour);
}

void next_previous::on_draw() {
    rt::Draw& d = rt::draw();
    const double s = image_xscale;
    image_yscale = s;
    // The floor keeps the base of the powers above zero: a negative one has no 1.5th power, and
    // zero would divide the shadow's alpha by zero. At rest s = 1.5 gives ss = 1, so the offset is
    // 5 and the shadow's scale 1.
    const double ss = std::max(s - k_shadow_scale_shift, k_shadow_min_scale);
    const double off = k_shadow_offset + std::pow(ss, 14);
    const double shadow_scale = std::pow(ss, 1.5);
    d.sprite(sprite_index, image_index, x + off, y + off, shadow_scale, shadow_scale, image_angle, rt::c_black,
             k_shadow_alpha / std::pow(ss, 8));
    // The glow comes after the shadow and before the body, so it lies between them.
    if (selected)
        draw_glow(rt::sprite("sprMoreGames"), image_index, x, y, s, s, image_angle,
                  image_blend, k_glow_alpha * image_alpha);
    d.sprite(sprite_index, image_index, x, y, s, s, image_angle, rt::merge_colour(image_blend, rt::c_white, k_body_whiten),
             1);
}
