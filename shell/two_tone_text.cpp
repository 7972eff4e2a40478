/*
 * Draws the shifted copy first so the front text covers it; dx and dy are not multiplied by scale.
 */
#include "shell/two_tone_text.h"

#include "runtime/runtime.h"

void draw_two_tone_text(double x, double y, std::string_view text, uint32_t front, uint32_t back, double dx,
                        double dy, double scale, double angle) {
    rt::Draw& d = rt::draw();
    d.set_colour(back);
    d.text_transformed(x + dx, y + dy, text, scale, scale, angle);
    d.set_colour(front);
    d.text_transformed(x, y, text, scale, scale, angle);
}
