#include "menus/Level.h"

#include <cmath>
#include <string_view>

#include "menus/ScrollRight.h"
#include "menus/Stars.h"
#include "runtime/runtime.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shell/transition.h"

namespace {
constexpr int k_sound_priority = 2;
constexpr double k_drag_slack = 3;   // a press that moved the map this far (px) became a drag
constexpr double k_glow_alpha = 0.25;

constexpr int k_first_read_alarm = 0;   // the dialog's Yes sets it too

// Level states
constexpr int k_locked = 0, k_open = 1, k_three_stars = 4;

// The old layout: tiles 1-6 read "level 1", tile L up to 30 reads "level L-5" (its world level).
constexpr int k_old_first_own_tile = 6;   // tiles 1..6 share the first flag
constexpr int k_old_last_tile = 30;
constexpr int k_old_first_next_tile = 7;  // what tiles 1..6 open

// The unlock offer: fixed English texts, not from the text table.
constexpr double k_unlock_price = 2500;
constexpr std::string_view k_unlock_title = "Level Locked";
constexpr std::string_view k_unlock_line1 = "Do you want to";
constexpr std::string_view k_unlock_line2 = "unlock this level";
constexpr std::string_view k_unlock_line3 = "for 2500 coins?";

// The number over an open tile: white on a dark grey copy 4 px lower.
constexpr uint32_t k_number_colour = rt::c_white;
constexpr uint32_t k_number_shadow = 4210752;
constexpr double k_number_dx = 4, k_number_dy = -40, k_shadow_dy = -36;  // times the tile's scale
constexpr double k_number_wrap = 100;
}  // namespace

int read_level_state(SaveFile& save, int tile) {
    const int fallback = tile == 1 ? k_open : k_locked;
    return checked_index(save.read(tile_key(tile), fallback), fallback, k_locked, k_three_stars);
}

int level_state_stars(int state) { return state > k_open ? state - k_open : 0; }

void convert_old_progress(SaveFile& save, int tile) {
    if (tile < 1 || tile > k_old_last_tile) return;
    const bool shared = tile <= k_old_first_own_tile;
    if (!rt::eq(save.read(old_level_key(shared ? 1 : tile - k_tutorial_count), 0), 1)) return;
    const int next = shared ? k_old_first_next_tile : tile + 1;
    raise_current_level(save, next);
    const int held = read_level_state(save, tile);
    if (held < k_three_stars) save.write(tile_key(tile), k_three_stars);
    if (read_level_state(save, next) < k_open) save.write(tile_key(next), k_open);
    const int gained = level_state_stars(k_three_stars) - level_state_stars(held);
    if (gained > 0) save.add(save_key::stars, gained, 0);
}

void Level::on_create() {
    ButtonScrollRight::on_create();
    selected = old_selected = false;
    image_speed = 0;
    image_index = k_open_frame;
    x0 = x;
    viewx = level_map_offset();
    alarm[k_first_read_alarm] = 1;  // the room sets the number right after this
}

bool Level::open() const { return rm.has_value() && rt::eq(image_index, k_open_frame); }

void Level::on_alarm(int n) {
    if (n == k_first_read_alarm) first_read();
}

void Level::on_begin_step() {
    if (m_conversion_done_due) {
        m_conversion_done_due = false;
        SaveFile save;
        save.write(save_key::first_play_update, 0);  // every tile has had its turn
    }
    if (m_second_read_due) {
        m_second_read_due = false;
        show_state();  // keys that a later tile's conversion wrote in the same step show now
    }
}

void Level::first_read() {
    rm = tile_room(level);
    nivel = tile_key(level);
    {
        SaveFile save;
        if (rt::eq(save.read(save_key::first_play_update, 1), 1)) {
            convert_old_progress(save, level);
            m_conversion_done_due = true;
        }
    }
    show_state();
    m_second_read_due = true;
}

void Level::show_state() {
    int state;
    {
        SaveFile save;
        state = read_level_state(save, level);
        if (level == 1 && state == k_open) save.write(tile_key(level), k_open);  // the first tutorial's open state is kept
    }
    image_index = state > k_locked && rm ? k_open_frame : k_locked_frame;
    if (!open()) return;
    Stars* stars = rt::find<Stars>(badge);
    if (!stars) {
        stars = rt::create<Stars>(x, y + Stars::k_below_tile);
        badge = stars->id();
    }
    stars->set_index(state);
}

void Level::on_global_left_press() { viewx = level_map_offset(); }

void Level::on_left_press() {
    if (rt::exists<question>()) return;
    ButtonScrollRight::on_left_press();
    play_sound("sfx_doublejump", k_sound_priority);
}

void Level::on_left_release() {
    if (rt::exists<question>()) return;
    ButtonScrollRight::on_left_release();
    if (!pressed || std::abs(level_map_offset() - viewx) >= k_drag_slack) return;  // a drag of the map starts nothing
    if (open()) start_level();
    else play_sound("sfx_death", k_sound_priority);
}

void Level::on_user(int n) {
    if (n != k_keyboard_event || rt::exists<question>()) return;
    rest_look();
    if (!pressed) return;
    if (open()) {
        start_level();
    } else {
        question* offer = open_offer(std::string(k_unlock_title), std::string(k_unlock_line1),
                                     std::string(k_unlock_line2), std::string(k_unlock_line3));
        offer->price = k_unlock_price;
        offer->level = true;
        offer->nivel = nivel;
        play_sound("sfx_death", k_sound_priority);
    }
    play_sound("sfx_coin", k_sound_priority);
}

void Level::start_level() {
    {
        SaveFile save;
        save.write(save_key::easy, 1);  // free play
    }
    start_transition(*rm, x, y);
    play_sound("sfx_coin", k_sound_priority);
}

void Level::on_draw() {
    draw_button_picture(*this, false);
    const double s = image_xscale;
    rt::Draw& d = rt::draw();
    if (selected)
        draw_glow(sprite_index, image_index, x, y, s, image_yscale, image_angle, image_blend, k_glow_alpha * image_alpha);
    d.sprite(sprite_index, image_index, x, y, s, s, image_angle, image_blend, image_alpha);
    if (!open()) return;
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    const std::string number = std::to_string(level);
    d.text_full(x + k_number_dx * s, y + k_shadow_dy * s, number, -1, k_number_wrap, s, s, 0, k_number_shadow, 1);
    d.text_full(x + k_number_dx * s, y + k_number_dy * s, number, -1, k_number_wrap, s, s, 0, k_number_colour, 1);
    d.set_state(saved);
}
