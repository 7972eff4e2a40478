/*
 * A click and the pad button both end in the same jump to the menu. In the settings room each step
 * also moves a focus cell, marks the buttons of that cell as selected and then runs the shared
 * focus loop on them.
 */
#include "menus/LevelExit.h"

#include "menus/Settings.h"
#include "menus/ShopGo.h"
#include "overlays/MuteSettings.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"

namespace {
constexpr int k_columns = 2, k_rows = 2;
constexpr int k_start_column = 1, k_start_row = 0;  // the back button itself
constexpr int k_press_look_alarm = 0;

// Focus every Button of one kind.
template <class T> void focus() {
    rt::each<T>([](T& b) { b.selected = true; });
}
}  // namespace

void LevelExit::on_create() {
    link_button::on_create();
    // Elsewhere the screen's own navigator picks the first focus.
    m_navigator = rt::room() == room::rm_settings;
    if (!m_navigator) return;
    h = k_start_column;
    v = k_start_row;
    if (!keyboard_focus_mode()) return;
    selected = old_selected = true;  // the first focus comes without the tick
    alarm[k_press_look_alarm] = 1;
}

void LevelExit::on_alarm(int n) {
    if (n == k_press_look_alarm) press_look();
}

void LevelExit::on_step() {
    if (m_navigator && rt::exists<question>()) return;
    if (m_navigator && keyboard_focus_mode()) navigate();
    // The pad number is tested first, so a negative one never reaches the input query.
    if (global::pad >= 0 && rt::input().pad_pressed(global::pad, rt::pad_button::face2)) act();
}

void LevelExit::navigate() {
    h = move_focus_cell(h, k_columns, true);
    v = move_focus_cell(v, k_rows, false);
    // The old selection goes before the new cell is marked, or two cells could hold the focus at
    // once. From the start cell, column 1 and row 0, a move to column 0 selects MuteSettings and a
    // move to row 1 selects ShopGo.
    clear_button_focus();
    if (h == 0 && v == 0) focus<MuteSettings>();
    else if (h == 1 && v == 0) focus<LevelExit>();
    else if (h == 0) focus<Settings>();
    else focus<ShopGo>();
    run_focus_loop();
}

void LevelExit::act() { go_to(room::menu); }
