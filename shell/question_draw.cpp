// The dialog's picture, in the draw-end pass so it covers the whole game: the
// dimming, the panel, title and lines, the hero and the speech bubble. Its
// buttons draw after it in the same pass (they lie in front).
#include "shell/question.h"

#include "shell/hero_looks.h"
#include "shell/modal_backdrop.h"
#include "shell/two_tone_text.h"

namespace {
constexpr double k_text_dx = -20;
constexpr double k_title_dy = -210, k_title_lift = 4;
constexpr double k_line_dy[] = {-110, 0, 110};
constexpr double k_line_lift = 4;
constexpr double k_preview_dx = -500, k_preview_dy = -70;
constexpr double k_fallen_dx = -470, k_fallen_dy = -140;
constexpr double k_picture_scale = 2;
constexpr double k_bubble_lift = 2;
constexpr double k_bubble_text_scale = 0.5;
constexpr int k_fallen_hat = 1;  // the classic hat, whoever is chosen

const uint32_t k_title_shadow = rt::make_colour_rgb(217, 117, 80);
const uint32_t k_title_colour = rt::make_colour_rgb(64, 11, 3);
const uint32_t k_line_shadow = rt::make_colour_rgb(54, 54, 54);
const uint32_t k_bubble_shadow = rt::make_colour_rgb(79, 22, 4);
const uint32_t k_bubble_colour = rt::make_colour_rgb(103, 31, 7);

void layer(int number, double x, double y, double alpha) {
    if (number < 0) return;
    rt::draw().sprite(rt::sprites().index_of_number(number), 0, x, y, k_picture_scale, k_picture_scale, 0,
                      rt::c_white, alpha);
}

// The bubble's ellipse and tail, `lift` px higher than the shadow's place.
void bubble(rt::Draw& d, double x, double y, double lift, uint32_t colour) {
    d.set_colour(colour);
    d.ellipse(x - 570, y - 108 - lift, x - 350, y - 18 - lift);
    d.triangle(x - 550, y - 68 - lift, x - 400, y - 18 - lift, x - 450, y - 68 - lift);
}
}  // namespace

void question::on_draw_end() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();

    draw_modal_backdrop(*this, alpha, k_panel_scale);

    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_font(rt::font("font_cookies_big"));
    draw_two_tone_text(x + k_text_dx, y + k_title_dy - k_title_lift, title, k_title_colour, k_title_shadow, 0,
                       k_title_lift);
    d.set_font(rt::font("font_cookies"));
    const std::string* lines[] = {&text, &text2, &text3};
    for (int i = 0; i < 3; ++i)
        draw_two_tone_text(x + k_text_dx, y + k_line_dy[i] - k_line_lift, *lines[i], rt::c_white, k_line_shadow, 0,
                           k_line_lift);

    if (!playersprite) {
        const double px = x + k_preview_dx, py = y + k_preview_dy;
        for (int number : {spritebase, spritecostume, spritehead, spritehat}) layer(number, px, py, image_alpha);
    } else {
        const HeroLayers fallen = hero_layers(1, k_fallen_hat, 0);
        const double px = x + k_fallen_dx, py = y + k_fallen_dy;
        for (int number : {fallen.spritedead, fallen.spriteheaddead, fallen.costumeheaddead})
            layer(number, px, py, image_alpha);
    }

    if (!text4.empty()) {
        bubble(d, x, y, 0, k_bubble_shadow);
        bubble(d, x, y, k_bubble_lift, k_bubble_colour);
        draw_two_tone_text(x - 460, y - 68, text4, rt::c_white, k_line_shadow, 0, 2, k_bubble_text_scale);
    }
    d.set_state(saved);
}
