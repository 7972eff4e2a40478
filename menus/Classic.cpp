#include "menus/Classic.h"

#include <array>

#include "menus/Achievements.h"
#include "menus/Facebook.h"
#include "menus/Leaderboards.h"
#include "menus/Levels.h"
#include "menus/MoreGames.h"
#include "menus/Settings.h"
#include "menus/Shop.h"
#include "menus/Twitter.h"
#include "menus/button_label.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"

namespace {
constexpr int k_label_text = 54;
constexpr LabelOffsets k_label{-33, 7, -30, 10};  // left of the picture on the button's right
constexpr int k_press_look_alarm = 0;
constexpr int k_columns = 3, k_rows = 3;
constexpr int k_shop_column = 1, k_shop_row = 2;
// What "last world" and "classic level" read as when they hold no world or level: their defaults.
constexpr int k_default_world = 1, k_default_classic_level = 1;

template <class... Kinds> void focus() {
    (rt::each<Kinds>([](Button& b) { b.selected = true; }), ...);
}
using FocusCell = void (*)();
// By column, then row.
constexpr std::array<std::array<FocusCell, k_rows>, k_columns> k_grid{{
    {focus<Settings, Achievements>, focus<Leaderboards>, focus<MoreGames>},
    {focus<Classic>, focus<Levels>, focus<Shop>},
    {focus<Facebook>, focus<Twitter>, focus<>},
}};
}  // namespace

std::optional<int> classic_click_room(double classic, double last_world, double classic_level) {
    if (rt::eq(classic, 0)) return world_menu_room(checked_index(last_world, k_default_world, 1, k_world_count));
    return classic_resume_room(checked_index(classic_level, k_default_classic_level, 1, k_world_level_count));
}

void Classic::fields(rt::Fields& f) {
    main_menu_button::fields(f);
    f.add("classic", &Classic::classic);
    f.add("last_world", &Classic::last_world);
    f.add("h", &Classic::h);
    f.add("v", &Classic::v);
}

void Classic::on_create() {
    Button::on_create();
    {
        SaveFile save;
        classic = save.read(save_key::classic, 0);
        last_world = save.read(save_key::last_world, 1);
        shop_tutorial = save.read(save_key::shop_tutorial, 0);
    }
    h = 1;
    v = rt::eq(shop_tutorial, 0) ? k_shop_row : 0;
    if (keyboard_focus_mode()) {
        // The first focus comes without the tick; the squash starts a step later.
        selected = old_selected = true;
        alarm[k_press_look_alarm] = 1;
    }
}

void Classic::on_alarm(int n) {
    if (n == k_press_look_alarm) press_look();
}

void Classic::on_step() {
    if (!keyboard_focus_mode() || rt::exists<question>()) return;
    if (rt::ne(shop_tutorial, 0)) move_focus();
    clear_button_focus();
    k_grid[h][v]();
    run_focus_loop();
}

void Classic::move_focus() {
    h = move_focus_cell(h, k_columns, true);
    v = move_focus_cell(v, k_rows, false);
    if (h == 2 && v == 2) h = k_shop_column;
    if (rt::exists<Settings>()) {
        if (h == 0) v = 0;
    } else if (!global::external_links) {
        // Only the middle column holds buttons: column 2 falls to (2, 2), which the rule above
        // turns into Shop at the next step.
        if (h == 0) h = 1;
        else if (h == 2) v = 2;
    }
}

void Classic::on_draw() {
    Button::on_draw();
    draw_button_label(*this, localized_text(k_label_text), "font_cookies_biggest", k_label);
}

void Classic::act() {
    double classic_level = 0;  // not read when no run is under way
    if (rt::ne(classic, 0)) {
        SaveFile save;
        classic_level = save.read(save_key::classic_level, 1);
        save.write(save_key::easy, 0);
    }
    if (std::optional<int> to = classic_click_room(classic, last_world, classic_level)) start_transition(*to, x, y);
}
