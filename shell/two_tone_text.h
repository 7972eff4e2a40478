// The game's lettering: a text over a copy of itself in another colour, moved
// a few pixels (the panels' dark-on-light titles, the white-on-grey lines).
#pragma once

#include <cstdint>
#include <string_view>

// The copy in `back` at (x + dx, y + dy), then the text in `front` at (x, y), at
// `scale` and `angle`; in the font and alignment already set. Leaves the colour at `front`.
void draw_two_tone_text(double x, double y, std::string_view text, uint32_t front, uint32_t back, double dx,
                        double dy, double scale = 1, double angle = 0);
