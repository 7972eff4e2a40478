#include "overlays/level_failed.h"

#include "core/level_records.h"
#include "overlays/end_panel.h"
#include "overlays/menu_button.h"
#include "overlays/restart.h"
#include "overlays/revive.h"
#include "overlays/shop_menu.h"
#include "shell/Button.h"
#include "shell/ctrl_tween.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/portal_calls.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

constexpr int k_pacing_games = 3;     // failures and classic levels between two interstitials
constexpr int k_preselect_steps = 1;
constexpr int k_text_title = 19;
constexpr int k_french = 3;           // the sad face is left out in French
constexpr double k_sad_face_dx = 210, k_sad_face_angle = 270;

// Alarms
constexpr int k_back_from_cards_alarm = 1;  // Right in the cards' column: back to the first column
constexpr int k_preselect_alarm = 10;

// Focus cells
constexpr int k_columns = 3;
constexpr int k_menu_column = 0, k_shop_column = 1, k_restart_column = 2, k_cards_column = 3;
constexpr int k_buttons_row = 0, k_revive_row = 1;
constexpr int k_card_offers = 3;      // rows -2, -1, 0 of the cards' column: offers 0, 1, 2

Button* card(int offer) { return level_failed::revive_buy_card ? level_failed::revive_buy_card(offer) : nullptr; }

bool cards_exist() {
    for (int offer = 0; offer < k_card_offers; ++offer)
        if (card(offer)) return true;
    return false;
}

// Never reached as built (nothing sets interstitial_loaded).
void pace_interstitial() {
    if (global::games < k_pacing_games || !global::interstitial_loaded || room_tutorial(rt::room())) return;
    commercial_break();
    global::games = 0;
    global::interstitial_loaded = false;
}

// The room's best score rises to the score reached before the death, in either mode.
void raise_best_score() {
    const LevelPlace place = level_place(rt::room());
    SaveFile save;
    if (place.tutorial > 0) save.raise(tutorial_best_score_key(place.tutorial), rt::score(), 0);
    else if (place.level > 0) save.raise(level_best_score_key(place.level), rt::score(), 0);
}

}  // namespace

void level_failed::on_create() {
    gameplay_stop();
    global::games += 1;
    pace_interstitial();

    end_panel::place_above_view(*this);

    rt::create<Ctrl_tween>(x, y);  // a second runner removes itself
    rt::create<menu_button>(x, y);
    rt::create<restart>(x, y);
    rt::create<shop_menu>(x, y);
    rt::create<revive>(x, y);

    raise_best_score();

    h = k_restart_column;
    v = k_buttons_row;
    if (keyboard_focus_mode()) alarm[k_preselect_alarm] = k_preselect_steps;
}

void level_failed::on_alarm(int n) {
    switch (n) {
    case k_back_from_cards_alarm:
        h = k_menu_column;
        if (v < k_buttons_row) v = k_buttons_row;
        break;
    case k_preselect_alarm:
        // The first step gave it the focus with its tick; this restarts the squash and marks it held
        rt::each<restart>([](restart& b) {
            b.press_look();
            b.selected = b.old_selected = true;
        });
        break;
    default: break;
    }
}

void level_failed::on_step() {
    if (rt::exists<question>()) return;  // a dialog holds the panel
    end_panel::slide(*this);
    if (keyboard_focus_mode()) navigate();
}

void level_failed::navigate() {
    const rt::Input& in = rt::input();
    const bool cards = cards_exist();
    // Left and Right do nothing on the revive and in the cards' column but end the step there
    if (in.key_pressed(rt::key::left)) {
        if (v == k_revive_row) return;
        if (h == k_cards_column) {
            h = k_restart_column;
            v = k_buttons_row;
            return;
        }
        if (!(h == k_menu_column && cards)) h = h <= 0 ? k_columns - 1 : h - 1;
    }
    if (in.key_pressed(rt::key::right)) {
        if (v == k_revive_row) return;
        if (h == k_cards_column) {
            alarm[k_back_from_cards_alarm] = 1;
            return;
        }
        if (h == k_restart_column && cards) h = k_cards_column;
        else h = h >= k_columns - 1 ? 0 : h + 1;
    }
    // Up and Down step through the cards' column in opposite ways; elsewhere both
    // go to the revive below the row and from it to the shop right above it.
    for (const int key : {rt::key::up, rt::key::down}) {
        if (!in.key_pressed(key)) continue;
        if (h == k_cards_column) {
            if (key == rt::key::up) v = v == 0 ? -1 : v == -1 ? -2 : 0;
            else v = v == -2 ? -1 : v == -1 ? 0 : -2;
        } else if (v == k_revive_row) {
            h = k_shop_column;
            v = k_buttons_row;
        } else {
            v = k_revive_row;
        }
    }
    select_cell();
    run_focus_loop();
}

void level_failed::select_cell() {
    clear_button_focus();
    auto focus = [](Button& b) { b.selected = true; };
    if (h == k_cards_column) {
        if (Button* c = card(v + k_card_offers - 1)) c->selected = true;
        return;
    }
    if (v == k_revive_row) {
        rt::each<revive>(focus);
        return;
    }
    if (v != k_buttons_row) return;
    switch (h) {
    case k_menu_column: rt::each<menu_button>(focus); break;
    case k_shop_column: rt::each<shop_menu>(focus); break;
    case k_restart_column: rt::each<restart>(focus); break;
    default: break;
    }
}

void level_failed::on_draw_end() {
    draw_self();
    end_panel::draw_title(*this, localized_text(k_text_title));
    if (global::language != k_french) end_panel::draw_face(*this, k_sad_face_dx, ":(", k_sad_face_angle);
    end_panel::draw_empty_stars(*this);
    end_panel::draw_score_lines(*this);
}
