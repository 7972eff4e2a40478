#include "menus/world_button.h"

#include <array>
#include <cmath>
#include <string>

#include "shell/rooms.h"
#include "shell/localization.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/two_tone_text.h"

namespace {

constexpr double k_shift_x = -27, k_shift_y = 4;  // from where the room places it

constexpr int k_text_world = 135, k_text_highscore = 51;
const uint32_t k_title_shadow = rt::make_colour_rgb(54, 54, 54);
constexpr double k_title_shadow_offset = 3;
constexpr uint32_t k_line_shadow = 4210752;  // dark grey
// The highscore line and the stars stand at fixed room positions.
constexpr double k_highscore_x = 278, k_highscore_y = 276, k_highscore_shadow_offset = 2;
constexpr std::array<double, 3> k_star_x{704, 800, 896};
constexpr double k_star_y = 293;
constexpr int k_full_star = 0, k_empty_star = 1;
constexpr double k_two_stars = 40000, k_three_stars = 80000;

// A highscore as the line shows it: a whole number (a key that is no finite number shows 0).
std::string whole_number(double v) {
    if (!std::isfinite(v)) return "0";
    return std::to_string(static_cast<long long>(std::floor(v)));
}

// Full stars of a world: none unless its completed key reads exactly 1.
int full_stars(double completed, double highscore) {
    if (!rt::eq(completed, 1)) return 0;
    if (rt::ge(highscore, k_three_stars)) return 3;
    if (rt::ge(highscore, k_two_stars)) return 2;
    return 1;
}

}  // namespace

void world_button::on_create() {
    image_speed = 0;
    SaveFile save;
    for (int w = 1; w <= k_world_count; ++w) {
        completed[w - 1] = save.read(world_completed_key(w), 0);
        highscore[w - 1] = save.read(world_highscore_key(w), 0);
    }
    x += k_shift_x;
    y += k_shift_y;
}

void world_button::on_draw() {
    draw_self();  // the block's card
    const std::optional<int> w = menu_room_world(rt::room());
    if (!w) return;
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();

    d.set_font(rt::font("font_cookies_big"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    draw_two_tone_text(x, y, localized_text(k_text_world) + " " + std::to_string(*w), rt::c_white, k_title_shadow,
                       k_title_shadow_offset, k_title_shadow_offset);

    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::left);
    d.set_valign(rt::VAlign::top);
    draw_two_tone_text(k_highscore_x, k_highscore_y, localized_text(k_text_highscore) + whole_number(highscore[*w - 1]),
                       rt::c_white, k_line_shadow, k_highscore_shadow_offset, k_highscore_shadow_offset);
    d.set_state(saved);

    const int star = rt::sprite("spr_menu_star");
    for (double sx : k_star_x) d.sprite(star, k_empty_star, sx, k_star_y);
    const int full = full_stars(completed[*w - 1], highscore[*w - 1]);
    for (int i = 0; i < full; ++i) d.sprite(star, k_full_star, k_star_x[i], k_star_y);
}
