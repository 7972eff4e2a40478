#include "shop/ShopBase.h"

#include <algorithm>
#include <array>

#include "menus/LevelExit.h"
#include "menus/ShopGo.h"
#include "shell/ButtonScroll.h"
#include "shell/focus_navigation.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"
#include "shop/Buy.h"
#include "shop/ReviveBuy.h"
#include "shop/ShopButton.h"
#include "shop/ShopChange.h"
#include "shop/ShopExit.h"
#include "shop/ShopPlayer.h"
#include "shop/StarsBuy.h"
#include "shop/Upgrade.h"
#include "shop/shop_list.h"
#include "shop/skills.h"

namespace {
constexpr int k_sound_priority = 2;
constexpr int k_first_step_alarm = 0;
constexpr int k_hero_count = 4;

// The shop's grid.
constexpr int k_shop_start_h = 4, k_shop_start_v = 0;  // the first Buy row of Hats
constexpr int k_stage1_h = 1, k_stage1_v = 1;          // the page toggle (an empty cell in the exchange)
constexpr int k_top_row = 0, k_button_row = 1;
constexpr int k_last_portrait_h = 3;
constexpr int k_exit_h = 0, k_toggle_h = 1, k_toggle_echo_h = 2;  // (2, 1) is the toggle too
constexpr int k_left_list_h = 4, k_right_list_h = 5;
constexpr int k_left_list_cells = 6, k_right_list_cells = 7;

// The exchange's grid.
constexpr int k_exchange_start_h = 0, k_exchange_start_v = 0;  // an empty cell
constexpr int k_exchange_columns = 6, k_exchange_rows = 3;
constexpr int k_star_row = 0, k_revive_row = 1, k_bottom_row = 2;
constexpr int k_first_card_h = 3;
constexpr int k_back_h = 0, k_to_shop_h = 2;
constexpr int k_bottom_row_last_h = 2;
// Left from column 0 wraps to the row's last cell.
constexpr std::array<int, k_exchange_rows> k_left_wrap_h{5, 5, 2};
// Up or Down out of the bottom row, and into it, keep the column near where it stood.
constexpr std::array<int, k_exchange_columns> k_out_of_bottom_h{0, 3, 5, 3, 4, 5};
constexpr std::array<int, k_exchange_columns> k_into_bottom_h{0, 1, 1, 1, 2, 2};

constexpr double k_dev_money = 50000;
constexpr double k_dev_stars = 100;

// Where the shop's focus stands, as its moves tell the cells apart.
enum Where : unsigned {
    nowhere = 0,
    portrait1 = 1u << 0, portrait2 = 1u << 1, portrait3 = 1u << 2, portrait4 = 1u << 3,
    exit_button = 1u << 4, toggle = 1u << 5,
    left_list = 1u << 6, right_list = 1u << 7,
};
constexpr unsigned any_portrait = portrait1 | portrait2 | portrait3 | portrait4;
constexpr unsigned any_list = left_list | right_list;

enum class To {
    previous_portrait, next_portrait, first_portrait, last_portrait, exit_button, toggle,
    left_list_switching,   // column 4, row 0, switching to the left tab
    right_list_switching,  // column 5, row 0, switching to the right tab
    tab_list,              // row 0 of the list of the tab on show, no switch
    row_above,             // from row 0: the toggle
    row_below,             // from the list's last row or past it: the toggle
};

struct Move {
    int key;
    unsigned from;  // Where bits
    To to;
};

// The shop's moves, from the cell where the focus stood at the start of the step.
constexpr Move k_shop_moves[] = {
    {rt::key::left, portrait2 | portrait3 | portrait4, To::previous_portrait},
    {rt::key::left, portrait1, To::exit_button},
    {rt::key::left, exit_button, To::toggle},
    {rt::key::left, toggle, To::exit_button},
    {rt::key::left, left_list, To::last_portrait},
    {rt::key::left, right_list, To::left_list_switching},
    {rt::key::right, portrait1 | portrait2 | portrait3, To::next_portrait},
    {rt::key::right, portrait4, To::left_list_switching},
    {rt::key::right, left_list, To::right_list_switching},
    {rt::key::right, right_list, To::left_list_switching},
    {rt::key::right, exit_button, To::toggle},
    {rt::key::right, toggle, To::toggle},
    {rt::key::up, any_portrait, To::tab_list},
    {rt::key::up, exit_button | toggle, To::first_portrait},
    {rt::key::up, any_list, To::row_above},
    {rt::key::down, any_portrait, To::toggle},
    {rt::key::down, exit_button | toggle, To::tab_list},
    {rt::key::down, any_list, To::row_below},
};

// Several arrows in one step apply one after the other, in this order.
constexpr std::array<int, 4> k_arrow_order{rt::key::left, rt::key::right, rt::key::up, rt::key::down};

Where where(int h, int v) {
    if (v == k_top_row && h >= 0 && h <= k_last_portrait_h) return static_cast<Where>(portrait1 << h);
    if (v == k_button_row && h == k_exit_h) return exit_button;
    if (v == k_button_row && (h == k_toggle_h || h == k_toggle_echo_h)) return toggle;
    if (v >= 0 && h == k_left_list_h) return left_list;
    if (v >= 0 && h == k_right_list_h) return right_list;
    return nowhere;
}

bool in_exchange() { return rt::room() == room::rm_iap; }

bool activated() {
    const rt::Input& in = rt::input();
    return in.key_pressed(rt::key::enter) || in.key_pressed(rt::key::space);
}

// The focus taken without the tick: the first step's highlight.
template <class B> void highlight(B& b) {
    b.selected = b.old_selected = true;
    b.press_look();
}

template <class T> void focus_all() {
    rt::each<T>([](T& t) { t.selected = true; });
}
template <class T> void focus_offer(int offer) {
    rt::each<T>([offer](T& t) { if (t.offer == offer) t.selected = true; });
}
void focus_row(int pos) {
    rt::each<Buy>([pos](Buy& b) { if (b.pos == pos) b.selected = true; });
}
void focus_skill(int skill) {
    rt::each<Upgrade>([skill](Upgrade& u) { if (skill_of_label(u.text) == skill) u.selected = true; });
}

// Every portrait, heroes 1 to 4 in turn.
template <class Fn> void each_portrait(Fn&& fn) {
    rt::each<ShopPlayer1>(fn);
    rt::each<ShopPlayer2>(fn);
    rt::each<ShopPlayer3>(fn);
    rt::each<ShopPlayer4>(fn);
}

void focus_portrait(int hero) {
    each_portrait([hero](shop_portrait& p) { if (p.hero() == hero) p.selected = true; });
}

// The tab change of a sideways move into a list: the tick even when the tab stays.
void switch_tab(int tab) {
    play_sound("sfx_doublejump", k_sound_priority);
    rt::each<ShopButton>([tab](ShopButton& b) { b.image_index = tab; });
    reset_list();
}

int tab_list_h() { return shop_tab() == 0 ? k_left_list_h : k_right_list_h; }

// The catalogue rows: as the Buttons' loop, but Enter buys through the row's keyboard
// entry, and the focused row scrolls the list unless the pointer holds a drag.
void row_pass(bool activate) {
    const bool dragging = rt::input().mouse_held(rt::MouseButton::left);
    rt::each<ButtonScroll>([&](ButtonScroll& row) {
        if (row.selected) {
            row.pressed = true;
            if (!row.old_selected) {
                play_sound("sfx_doublejump", k_sound_priority);
                row.press_look();
            }
            if (activate) {
                row.event_user(Buy::k_keyboard_event);
                play_sound("sfx_click", k_sound_priority);
                if (!row.alive()) return;
            }
            // A focused row keeps one row above it on the screen: rows 0 and 1 show the list at rest.
            if (!dragging)
                if (const Buy* buy = row.as<Buy>()) scroll_list_to(std::max(0.0, (buy->pos - 1) * k_list_row_height));
        }
        row.old_selected = row.selected;
        if (!row.old_selected) rt::perform(row, rt::Event::mouse_leave);
    });
}

// A portrait's press chooses its hero and plays its own click.
void portrait_pass(bool activate) {
    each_portrait([activate](shop_portrait& p) {
        if (p.selected) {
            p.pressed = true;
            if (!p.old_selected) play_sound("sfx_doublejump", k_sound_priority);
            if (activate) {
                rt::perform(p, rt::Event::left_press);
                if (!p.alive()) return;
            }
        }
        p.old_selected = p.selected;
        if (!p.old_selected) rt::perform(p, rt::Event::mouse_leave);
    });
}

void clear_portraits_and_rows() {
    each_portrait([](shop_portrait& p) { p.selected = false; });
    rt::each<ButtonScroll>([](ButtonScroll& r) { r.selected = false; });
}

constexpr FocusLoop k_shop_loop{.tick_on_gain = true, .activate_sound = "sfx_click"};
}  // namespace

void ShopBase::on_create() {
    {
        SaveFile save;
        global::global_player = save.read_index(save_key::global_player, 1, 1, k_hero_count);
    }
    if (rt::room() == room::rm_shop) {
        rt::create<ShopPlayer1>(0, 0);
        rt::create<ShopPlayer2>(0, 0);
        rt::create<ShopPlayer3>(0, 0);
        rt::create<ShopPlayer4>(0, 0);
    }
    h = in_exchange() ? k_exchange_start_h : k_shop_start_h;
    v = in_exchange() ? k_exchange_start_v : k_shop_start_v;
    if (keyboard_focus_mode()) alarm[k_first_step_alarm] = 1;
    read_shop_stage();
    if (shop_blocked()) {
        h = k_stage1_h;
        v = k_stage1_v;
    }
}

// Runs after the rows took their places and before the grid's first step, which then
// finds these already focused and plays no tick for them.
void ShopBase::on_alarm(int n) {
    if (n != k_first_step_alarm) return;
    rt::each<Buy>([](Buy& b) { if (b.pos == 0) highlight(b); });
    rt::each<Upgrade>([](Upgrade& u) { if (skill_of_label(u.text) == 0) highlight(u); });
    if (shop_blocked()) rt::each<ShopChange>([](ShopChange& c) { highlight(c); });
}

void ShopBase::on_step() {
    if (rt::exists<question>() || !keyboard_focus_mode()) return;
    if (in_exchange()) {
        move_in_exchange();
        select_in_exchange();
        run_focus_loop(k_shop_loop);
        return;
    }
    const bool activate = activated();
    if (!shop_blocked()) move_in_shop();
    clear_portraits_and_rows();
    select_in_shop();
    // The passes use the focus built above, even when an activation moves it.
    run_focus_loop(k_shop_loop);
    row_pass(activate);
    portrait_pass(activate);
}

void ShopBase::move_in_shop() {
    const rt::Input& in = rt::input();
    for (int key : k_arrow_order) {
        if (!in.key_pressed(key)) continue;
        const Where from = where(h, v);
        const auto move = std::find_if(std::begin(k_shop_moves), std::end(k_shop_moves),
                                       [&](const Move& m) { return m.key == key && (m.from & from) != 0; });
        if (move == std::end(k_shop_moves)) continue;
        const int last_row = list_rows(shop_list()) - 1;
        switch (move->to) {
            case To::previous_portrait: --h; break;
            case To::next_portrait: ++h; break;
            case To::first_portrait: h = 0, v = k_top_row; break;
            case To::last_portrait: h = k_last_portrait_h, v = k_top_row; break;
            case To::exit_button: h = k_exit_h, v = k_button_row; break;
            case To::toggle: h = k_toggle_h, v = k_button_row; break;
            case To::left_list_switching:
                switch_tab(0);
                h = k_left_list_h, v = 0;
                break;
            case To::right_list_switching:
                switch_tab(1);
                h = k_right_list_h, v = 0;
                break;
            case To::tab_list: h = tab_list_h(), v = 0; break;
            case To::row_above:
                if (v > 0) --v;
                else h = k_toggle_h, v = k_button_row;
                break;
            case To::row_below:
                if (v < last_row) ++v;
                else h = k_toggle_h, v = k_button_row;
                break;
        }
    }
}

void ShopBase::select_in_shop() {
    const Where cell = where(h, v);
    if (cell & any_portrait) {
        clear_button_focus();
        focus_portrait(h + 1);
    } else if (cell == exit_button) {
        clear_button_focus();
        focus_all<ShopExit>();
    } else if (cell == toggle) {
        clear_button_focus();
        focus_all<ShopChange>();
        h = k_toggle_h;
    } else if ((cell == left_list && v < k_left_list_cells) || (cell == right_list && v < k_right_list_cells)) {
        clear_button_focus();
        focus_row(v);
        if (cell == left_list) focus_skill(v);  // the hidden skill rows follow the left list's first rows
    }
    // Any other cell focuses nothing and leaves the Buttons as they are.
}

void ShopBase::move_in_exchange() {
    const rt::Input& in = rt::input();
    h = std::clamp(h, 0, k_exchange_columns - 1);
    v = std::clamp(v, 0, k_exchange_rows - 1);
    if (in.key_pressed(rt::key::left)) h = h > 0 ? h - 1 : k_left_wrap_h[static_cast<size_t>(v)];
    if (in.key_pressed(rt::key::right)) h = h < k_exchange_columns - 1 ? h + 1 : 0;
    for (int key : {rt::key::up, rt::key::down}) {
        if (!in.key_pressed(key)) continue;
        const int from = v;
        v = key == rt::key::up ? (v == 0 ? k_bottom_row : v - 1) : (v == k_bottom_row ? 0 : v + 1);
        if (v == k_bottom_row) h = k_into_bottom_h[static_cast<size_t>(h)];
        else if (from == k_bottom_row) h = k_out_of_bottom_h[static_cast<size_t>(h)];
    }
    if (v == k_bottom_row && h > k_bottom_row_last_h) h = 0;
}

void ShopBase::select_in_exchange() {
    clear_button_focus();  // an empty cell leaves no Button focused
    if (v == k_star_row && h >= k_first_card_h) focus_offer<StarsBuy>(h - k_first_card_h);
    else if (v == k_revive_row && h >= k_first_card_h) focus_offer<ReviveBuy>(h - k_first_card_h);
    else if (v == k_bottom_row && h == k_back_h) focus_all<LevelExit>();
    else if (v == k_bottom_row && h == k_to_shop_h) focus_all<ShopGo>();
}

// Developer key: every bought item and skill back to not owned, and a full purse. Row 0
// items, the worn items and the hero stay: a worn hat stays worn.
void ShopBase::on_key_press(int key) {
    if (key != rt::key::k || !rt::dev_mode()) return;
    SaveFile save;
    for (ShopList list : {ShopList::hats, ShopList::suits, ShopList::powers})
        for (std::string_view owned : list_owned_keys(list).subspan(1)) save.write(owned, 0);
    for (int s = 0; s < k_skill_count; ++s) save.write(skill_key(s), 0);
    save.write(save_key::money, k_dev_money);
    save.write(save_key::stars, k_dev_stars);
}
