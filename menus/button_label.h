// The menu buttons' two-tone caption: a light copy and a dark copy of one
// text, centred both ways, each at its own offset from the button's origin.
// Offsets are in the button's own units, so they scale with its x scale s;
// the text is scaled by s and turned by the button's angle.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/runtime.h"

inline constexpr uint32_t k_label_light = 0x72C7FF;  // red 255, green 199, blue 114
inline constexpr uint32_t k_label_dark = 0x012C6D;   // red 109, green 44, blue 1

struct LabelOffsets {
    double light_dx, light_dy;  // the light copy at (x + light_dx s, y + light_dy s)
    double dark_dx, dark_dy;    // the dark copy on top at (x + dark_dx s, y + dark_dy s)
};

// In `font` (a font name); the drawing state is restored afterwards.
void draw_button_label(const rt::Instance& button, std::string_view text, std::string_view font, LabelOffsets at);
