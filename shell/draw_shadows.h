// Sprites and texts with a soft shadow: a square of faint copies 2 px apart
// around the spot, then the thing itself on top. Nothing in the game uses them.
#pragma once

#include <cstdint>
#include <string_view>

// For every i and j in -r..r, the sprite at (x + 2i, y + 2j) in `shadow` at alpha 0.02,
// with the scales and angle; then the sprite at (x, y) in `colour` and `alpha`.
void draw_sprite_shadow_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                            double angle, uint32_t colour, double alpha, uint32_t shadow, int r);

// The same square of copies for a text wrapped at `width` with line spacing `sep`, in
// `shadow` at alpha 0.02; then the text at (x, y) in the drawing colour and alpha, which
// are kept. A "#" in the text starts a new line.
void draw_text_ext_shadow(double x, double y, std::string_view text, double sep, double width, uint32_t shadow,
                          int r);
