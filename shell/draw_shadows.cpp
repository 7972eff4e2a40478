/*
 * Draws a sprite or text over a blurred shadow built from many nearly transparent copies, whose
 * overlap makes the middle darker than the rim.
 */
#include "shell/draw_shadows.h"

#include <string>

#include "runtime/runtime.h"

namespace {
constexpr double k_shadow_alpha = 0.02;
constexpr double k_shadow_step = 2;  // px between the copies

// The old line-break mark: "#" in these texts means "\n".
std::string with_line_breaks(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '#') c = '\n';
    return out;
}
}  // namespace

// The square holds (2r + 1) squared copies, so cost grows quickly with r: r = 2 draws 25, which
// together cover about 0.40 where all overlap. With r = 0 one copy lies under the sprite; a
// negative r leaves only the sprite.
void draw_sprite_shadow_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                            double angle, uint32_t colour, double alpha, uint32_t shadow, int r) {
    rt::Draw& d = rt::draw();
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j)
            d.sprite(sprite, frame, x + k_shadow_step * i, y + k_shadow_step * j, xscale, yscale, angle, shadow,
                     k_shadow_alpha);
    d.sprite(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_text_ext_shadow(double x, double y, std::string_view text, double sep, double width, uint32_t shadow,
                          int r) {
    rt::Draw& d = rt::draw();
    const std::string lines = with_line_breaks(text);
    // Read before the shadow settings replace them, since the final text needs the caller's
    // values.
    const uint32_t colour = d.colour();
    const double alpha = d.alpha();
    d.set_colour(shadow);
    d.set_alpha(k_shadow_alpha);
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) d.text_ext(x + k_shadow_step * i, y + k_shadow_step * j, lines, sep, width);
    d.set_colour(colour);
    d.set_alpha(alpha);
    d.text_ext(x, y, lines, sep, width);
}
