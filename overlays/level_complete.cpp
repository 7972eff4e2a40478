#include "overlays/level_complete.h"

#include "core/control.h"
#include "core/level_records.h"
#include "core/player.h"
#include "overlays/ObjectRipple.h"
#include "overlays/continue_button.h"
#include "overlays/double_coins.h"
#include "overlays/end_panel.h"
#include "overlays/menu_button.h"
#include "overlays/restart.h"
#include "overlays/shop_menu.h"
#include "shell/Button.h"
#include "shell/approach.h"
#include "shell/ctrl_tween.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {

constexpr double k_depth = -1000000;       // in front of the level in the draw pass
constexpr double k_score_floor = 1000;     // a level finished without points shows and keeps this
constexpr double k_happy_intensity = 1;
constexpr std::array<int, 3> k_star_steps{45, 90, 135};  // each star's reveal, after creation
constexpr double k_grow = 0.1;             // of the gap to full size, each step
constexpr int k_confetti = 64;             // particles of each type a star bursts
constexpr double k_more_confetti_dy = -32;
constexpr int k_star_priority = 1;
constexpr int k_preselect_steps = 1;

// Texts
constexpr int k_text_level_done = 9, k_text_tutorial_done = 10;
constexpr int k_text_world_done = 10;      // + world: "World 1 complete" .. "World 6 complete"

// Alarms: 0..2 reveal stars 1..3
constexpr int k_preselect_alarm = 10;

// Drawing
constexpr double k_happy_face_dx = 253, k_happy_face_angle = 90;


// Focus cells
constexpr int k_columns = 3;
constexpr int k_menu_column = 0, k_middle_column = 1, k_continue_column = 2;
constexpr int k_buttons_row = 0, k_offer_row = 1;

int title_text(int room_number) {
    const LevelPlace place = level_place(room_number);
    if (place.tutorial == k_tutorial_count) return k_text_tutorial_done;
    if (place.world_final) return k_text_world_done + place.world;
    return k_text_level_done;
}

bool free_play() {
    const control* c = rt::first<control>();
    return !c || rt::eq(c->easy, 1);  // without a controller the level counts as free play
}

// Never reached as built (nothing sets interstitial_loaded): the pacing is reset, no break is asked.
void pace_interstitial() {
    if (!global::interstitial_loaded || room_tutorial(rt::room())) return;
    if (level_place(rt::room()).world_final) {
        double review = 0;
        if (rt::system().os_kind() == rt::OsKind::android) {
            SaveFile save;
            review = save.read(save_key::review, 0);
        }
        if (!rt::eq(review, 1)) return;
    }
    global::games = 0;
    global::interstitial_loaded = false;
}

}  // namespace

// ---- level_complete ----

void level_complete::on_create() {
    text = localized_text(title_text(rt::room()));

    depth = k_depth;
    gameplay_stop();
    happy_moment(k_happy_intensity);

    if (rt::eq(rt::score(), 0)) rt::score() = k_score_floor;
    {
        SaveFile save;
        save.write(save_key::previous_revive, 0);  // the revive is offered again after any cleared level
    }
    pace_interstitial();

    end_panel::place_above_view(*this);

    goal_stars = 1;
    if (const player* hero = rt::first<player>()) goal_stars += (hero->shoot > 0) + (hero->hp > 0);

    rt::create<Ctrl_tween>(x, y);  // a second runner removes itself
    rt::create<menu_button>(x, y);
    if (free_play()) rt::create<restart>(x, y);
    else rt::create<shop_menu>(x, y);
    rt::create<continue_button>(x, y);
    if (global::revive_double_coins) rt::create<double_coins>(x, y);

    for (int s = 0; s < 3; ++s) {
        star_scale(s) = 0;
        star_grow(s) = false;
        if (s < goal_stars) alarm[s] = k_star_steps[s];
    }

    h = k_continue_column;
    v = k_buttons_row;
    if (keyboard_focus_mode()) alarm[k_preselect_alarm] = k_preselect_steps;
}

double& level_complete::star_scale(int star) {
    return star == 0 ? star1_scale : star == 1 ? star2_scale : star3_scale;
}

bool& level_complete::star_grow(int star) { return star == 0 ? star1_grow : star == 1 ? star2_grow : star3_grow; }

void level_complete::on_alarm(int n) {
    if (n >= 0 && n < 3) {
        reveal(n);
        return;
    }
    if (n == k_preselect_alarm) {
        // The first step gave it the focus with its tick; this restarts the squash and marks it held
        rt::each<continue_button>([](continue_button& b) {
            b.press_look();
            b.selected = b.old_selected = true;
        });
    }
}

void level_complete::reveal(int star) {
    star_grow(star) = true;
    // Ripple and confetti stay where they were made while the panel slides on
    const double sx = x + end_panel::k_star_dx[star], sy = y + end_panel::k_star_dy;
    rt::create<ObjectRipple>(sx, sy);
    rt::Particles& parts = rt::particles();
    parts.burst(global::particles, global::partTypeConfetti, sx, sy, k_confetti);
    parts.burst(global::particles, global::partTypeMoreConfetti, sx, sy + k_more_confetti_dy, k_confetti);
    play_sound("sndStar", k_star_priority);
}

void level_complete::on_step() {
    for (int s = 0; s < 3; ++s) {
        if (!star_grow(s)) continue;
        star_scale(s) = smooth_approach(star_scale(s), 1, k_grow);
        if (rt::eq(star_scale(s), 1)) star_grow(s) = false;
    }
    end_panel::slide(*this);
    if (keyboard_focus_mode()) navigate();
}

void level_complete::navigate() {
    const rt::Input& in = rt::input();
    if (in.key_pressed(rt::key::left)) {
        if (v == k_offer_row) h = k_menu_column, v = k_buttons_row;
        else h = h <= 0 ? k_columns - 1 : h - 1;
    }
    if (in.key_pressed(rt::key::right)) {
        if (v == k_offer_row) h = k_continue_column, v = k_buttons_row;
        else h = h >= k_columns - 1 ? 0 : h + 1;
    }
    if (in.key_pressed(rt::key::up) || in.key_pressed(rt::key::down)) {
        v = v == k_buttons_row ? k_offer_row : k_buttons_row;
        h = k_menu_column;
    }
    if (!rt::exists<double_coins>()) v = k_buttons_row;  // without the offer Up and Down land on the menu
    select_cell();
    run_focus_loop();
}

void level_complete::select_cell() {
    clear_button_focus();
    auto focus = [](Button& b) { b.selected = true; };
    if (v == k_offer_row) {
        if (h == k_menu_column) rt::each<double_coins>(focus);
        return;
    }
    switch (h) {
    case k_menu_column: rt::each<menu_button>(focus); break;
    case k_middle_column:
        rt::each<restart>(focus);
        rt::each<shop_menu>(focus);
        break;
    case k_continue_column: rt::each<continue_button>(focus); break;
    default: break;
    }
}

void level_complete::on_draw() {
    draw_self();
    rt::Draw& d = rt::draw();
    const int slot = rt::sprite("sprShopStar"), star = rt::sprite("spr_menu_star");
    for (int s = 0; s < 3; ++s) {
        const double sx = x + end_panel::k_star_dx[s], sy = y + end_panel::k_star_dy;
        d.sprite(slot, 0, sx, sy, end_panel::k_slot_scale, end_panel::k_slot_scale);
        if (star_scale(s) > 0) d.sprite(star, 0, sx, sy, star_scale(s), star_scale(s));
    }
    end_panel::draw_score_lines(*this);
    end_panel::draw_title(*this, text);
    end_panel::draw_face(*this, k_happy_face_dx, "(:", k_happy_face_angle);
}
