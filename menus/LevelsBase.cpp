#include "menus/LevelsBase.h"

#include <algorithm>

#include "menus/Level.h"
#include "menus/LevelExit.h"
#include "menus/ScrollRight.h"
#include "menus/ShopGo.h"
#include "menus/menu_header.h"
#include "shell/ButtonScrollRight.h"
#include "shell/focus_navigation.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {
constexpr int k_title_text = 44;        // "Level select"
constexpr int k_sound_priority = 2;
constexpr int k_start_focus_alarm = 0;
constexpr int k_highest_level = 36;     // "current level" after the last level
constexpr int k_last_column = k_map_columns - 1;
// The keyboard's column step keeps the map between rest and one column short of its left end.
constexpr double k_step_left_limit = -2600;

template <class T> void focus_all() {
    rt::each<T>([](T& b) { b.selected = true; });
}

// The tile numbered n, or null.
Level* tile_numbered(int n) {
    Level* found = nullptr;
    rt::each<Level>([&](Level& tile) {
        if (!found && tile.level == n) found = &tile;
    });
    return found;
}
}  // namespace

void LevelsBase::on_create() {
    v = k_upper_row;
    h2 = oldh2 = 0;
    if (!keyboard_focus_mode()) return;  // it starts from column 0 once a pad brings the focus
    double c;
    {
        SaveFile save;
        c = save.read(save_key::current_level, 1);
    }
    c_level = std::min(k_tile_count, checked_index(c, 1, 1, k_highest_level));
    h2 = oldh2 = (c_level - 1) / 2;
    alarm[k_start_focus_alarm] = 1;
}

// The starting tile takes the focus as if it had it already: squashed, with no tick and no column step.
void LevelsBase::on_alarm(int n) {
    if (n != k_start_focus_alarm) return;
    if (Level* start = tile_numbered(2 * h2 + 1)) {
        start->press_look();
        start->selected = start->old_selected = true;
    }
}

void LevelsBase::on_step() {
    if (!keyboard_focus_mode() || rt::exists<question>()) return;
    move_focus();

    rt::each<ButtonScrollRight>([](ButtonScrollRight& tile) { tile.selected = false; });
    clear_button_focus();
    if (v == k_back_row) {
        focus_all<LevelExit>();
    } else if (v == k_shop_row) {
        focus_all<ShopGo>();
    } else if (Level* tile = tile_numbered(2 * h2 + (v == k_upper_row ? 1 : 2))) {
        tile->selected = true;
    }
    run_focus_loop();
    focus_tiles();
    oldh2 = h2;
}

void LevelsBase::move_focus() {
    const rt::Input& in = rt::input();
    const bool tile_row = v == k_upper_row || v == k_lower_row;
    if (in.key_pressed(rt::key::left) && tile_row) {
        if (h2 > 0) --h2;
        else v = k_back_row;
    }
    if (in.key_pressed(rt::key::right)) {
        if (v == k_upper_row || v == k_lower_row) {
            if (h2 < k_last_column) ++h2;
            else v = k_shop_row;
        } else if (v == k_back_row) {
            v = k_upper_row;
        }
    }
    if (in.key_pressed(rt::key::up)) v = v == k_back_row ? k_shop_row : v - 1;
    if (in.key_pressed(rt::key::down)) v = v == k_shop_row ? k_back_row : v + 1;
    if (h2 == k_last_column && v == k_lower_row) v = k_upper_row;  // the last column has no lower tile
}

void LevelsBase::focus_tiles() {
    const rt::Input& in = rt::input();
    const bool activate = in.key_pressed(rt::key::enter) || in.key_pressed(rt::key::space);
    rt::each<ButtonScrollRight>([&](ButtonScrollRight& tile) {
        if (tile.selected) {
            if (activate) {
                tile.event_user(Level::k_keyboard_event);
                play_sound("sfx_coin", k_sound_priority);
                if (!tile.alive()) return;
            }
            tile.pressed = true;
            if (!tile.old_selected) {
                play_sound("sfx_doublejump", k_sound_priority);
                tile.press_look();
                // The map follows the focus by a column, so the focus keeps its place on the screen.
                const double offset = level_map_offset();
                if (h2 < oldh2 && offset < 0) slide_level_map(k_map_column_width);
                else if (h2 > oldh2 && offset >= k_step_left_limit) slide_level_map(-k_map_column_width);
            }
        }
        tile.old_selected = tile.selected;
        if (!tile.old_selected) rt::perform(tile, rt::Event::mouse_leave);
    });
}

void LevelsBase::on_draw() { draw_menu_header(*this, localized_text(k_title_text)); }
