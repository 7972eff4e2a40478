/*
 * Draws a button's caption in the font and alignment it needs, then puts the drawing state back.
 */
#include "menus/button_label.h"

#include "shell/two_tone_text.h"

void draw_button_label(const rt::Instance& button, std::string_view text, std::string_view font, LabelOffsets at) {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font(font));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    const double s = button.image_xscale;
    // The light copy is passed relative to the dark one: dark (0, 10) and light (-3, 7) at s = 1.5
    // give a base of (0, 15) and a shift of (-4.5, -4.5).
    draw_two_tone_text(button.x + at.dark_dx * s, button.y + at.dark_dy * s, text, k_label_dark, k_label_light,
                       (at.light_dx - at.dark_dx) * s, (at.light_dy - at.dark_dy) * s, s, button.image_angle);
    d.set_state(saved);
}
