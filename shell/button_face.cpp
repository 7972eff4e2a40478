/*
 * Draws a button from its current scale and blend colour, and starts the two tweens that move
 * these toward a look. Shadow offset, size and opacity all derive from the scale, so a press
 * animates the picture through one number.
 */
#include "shell/button_face.h"

#include <cmath>

#include "shell/easing.h"

namespace {
constexpr double k_shadow_offset = 4;     // plus s^14: 5 px at rest
constexpr double k_shadow_alpha = 0.75;   // over s^8: opaque once pressed
constexpr int k_glow_copies = 20;         // one every 18 degrees
constexpr double k_glow_radius = 12;
constexpr double k_glow_alpha = 0.25;
constexpr double k_body_whiten = 0.75;
constexpr double k_highlight_whiten = 0.25;
}  // namespace

void button_look(rt::Instance& button, TweenHandle& scaletween, TweenHandle& blendtween, double to_scale,
                 uint32_t to_colour) {
    // The old pair is cancelled first so it can't keep writing the same properties; the new pair
    // starts from the present values, so a press reversed halfway doesn't jump.
    tween_cancel(scaletween);
    tween_cancel(blendtween);
    scaletween = tween_create(button, tween_scale, button.image_xscale, to_scale, k_button_look_ms, k_button_easing);
    blendtween = tween_create(button, tween_blend, button.image_blend, to_colour, k_button_look_ms, k_button_easing);
}

void draw_glow(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
               uint32_t colour, double alpha) {
    rt::Draw& d = rt::draw();
    d.set_blend(rt::BlendMode::additive);
    for (int i = 0; i < k_glow_copies; ++i) {
        const double a = i * (360.0 / k_glow_copies) * M_PI / 180;
        d.sprite(sprite, frame, x + k_glow_radius * std::cos(a), y - k_glow_radius * std::sin(a), xscale, yscale,
                 angle, colour, alpha);
    }
    // Left additive, the body drawn next would be added to the glow rather than cover it.
    d.set_blend(rt::BlendMode::normal);
}

uint32_t button_highlight(uint32_t blend) { return rt::merge_colour(blend, rt::c_white, k_highlight_whiten); }

void draw_button_picture(rt::Instance& b, bool glow, uint32_t body_toward) {
    rt::Draw& d = rt::draw();
    const double s = b.image_xscale;
    b.image_yscale = s;
    // At the pressed scale 0.9 the offset is 4 + 0.23 px and the shadow's scale 0.85, so the
    // shadow shrinks more than the body.
    const double off = k_shadow_offset + std::pow(s, 14);
    const double shadow_scale = std::pow(s, 1.5);
    d.sprite(b.sprite_index, b.image_index, b.x + off, b.y + off, shadow_scale, shadow_scale, b.image_angle,
             rt::c_black, k_shadow_alpha / std::pow(s, 8));
    if (glow)
        draw_glow(b.sprite_index, b.image_index, b.x, b.y, b.image_xscale, b.image_yscale, b.image_angle, b.image_blend,
                  k_glow_alpha * b.image_alpha);
    // Alpha is fixed at 1: image_alpha fades the glow but not the body.
    d.sprite(b.sprite_index, b.image_index, b.x, b.y, s, s, b.image_angle,
             rt::merge_colour(b.image_blend, body_toward, k_body_whiten), 1);
}
