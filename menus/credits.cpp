/*
 * Draws the credits panel and builds its text. on_draw draws the centred heading, then takes each
 * world's text from credit_line and finally restores the drawing state it found.
 */
#include "menus/credits.h"

#include "menus/credit_lines.h"
#include "shell/rooms.h"
#include "shell/two_tone_text.h"

namespace {
constexpr std::string_view k_heading = "Credits";
constexpr double k_heading_y = 30;
constexpr double k_line_spacing = 80;
constexpr double k_line_scale = 0.75;
constexpr double k_shadow_offset = 2;
constexpr uint32_t k_shadow = 4210752;  // the dark grey of text shadows
}  // namespace

std::string credit_line(int world) {
    // World 0 wraps to a huge index here, so the single size test below catches numbers under 1 as
    // well as over 6 and leaves the track name empty.
    const size_t i = static_cast<size_t>(world - 1);
    const std::string_view track = i < k_world_tracks.size() ? k_world_tracks[i] : std::string_view();
    return "World " + std::to_string(world) + " Music: " + std::string(k_music_composer) + " - " + std::string(track) +
           " - \n" + std::string(k_music_album) + " - Available at " + std::string(k_music_site);
}

void credits::on_draw() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_valign(rt::VAlign::top);
    d.set_halign(rt::HAlign::centre);
    draw_two_tone_text(rt::room_width() / 2, k_heading_y, k_heading, rt::c_white, k_shadow, k_shadow_offset,
                       k_shadow_offset);
    d.set_halign(rt::HAlign::left);
    // Rows start 80 px apart, world 1 at y and world 6 at y + 400; each holds two lines of text.
    for (int world = 1; world <= k_world_count; ++world)
        draw_two_tone_text(x, y + k_line_spacing * (world - 1), credit_line(world), rt::c_white, k_shadow,
                           k_shadow_offset, k_shadow_offset, k_line_scale);
    d.set_state(saved);
}
