// Colours are 24-bit numbers with blue in the high byte (16777215 white,
// 4210752 the dark grey of text shadows).
#pragma once

#include <cstdint>

namespace rt {

inline constexpr uint32_t c_white = 0xFFFFFF;
inline constexpr uint32_t c_black = 0x000000;

// Colour from red, green and blue 0..255 (rounded and clamped).
uint32_t make_colour_rgb(double r, double g, double b);
// The channels of a colour, 0..255.
int colour_red(uint32_t c);
int colour_green(uint32_t c);
int colour_blue(uint32_t c);
// Channel-wise mix: amount 0 gives a, 1 gives b.
uint32_t merge_colour(uint32_t a, uint32_t b, double amount);

}  // namespace rt
