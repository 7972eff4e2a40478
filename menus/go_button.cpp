#include "menus/go_button.h"

#include "menus/LevelExit.h"
#include "menus/ShopGo.h"
#include "menus/button_label.h"
#include "menus/next_previous.h"
#include "shell/focus_navigation.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"

namespace {

constexpr int k_open = 0, k_locked = 1;
constexpr int k_decide_alarm = 0;      // one step after creation: open or locked
constexpr int k_press_look_alarm = 1;  // one step after creation: the first focus's squash
constexpr double k_run_lives = 2;

constexpr int k_text_go = 46, k_text_locked = 47;
constexpr LabelOffsets k_label_at{3, 7, 0, 10};

// Focus grid: column h across, row v down.
//   row 0: LevelExit
//   row 1: previous arrow, next arrow
//   row 2: (none), GO!, ShopGo
constexpr int k_back_row = 0, k_arrow_row = 1, k_go_row = 2;
constexpr int k_go_column = 1, k_shop_column = 2;
constexpr int k_previous_column = 0, k_next_column = 1;

// GO! opens once the previous world reads exactly 1 in its completed key.
bool world_open(int w) {
    if (w == 1) return true;
    SaveFile save;
    return rt::eq(save.read(world_completed_key(w - 1), 0), 1);
}

}  // namespace

void go_button::fields(rt::Fields& f) {
    f.add("index", &go_button::index);
    f.add("h", &go_button::h);
    f.add("v", &go_button::v);
}

void go_button::on_create() {
    Button::on_create();
    image_speed = 0;
    index = k_open;
    h = k_go_column;
    v = k_go_row;
    alarm[k_decide_alarm] = 1;
    if (keyboard_focus_mode()) {
        selected = old_selected = true;  // the first focus comes without the focus tick
        alarm[k_press_look_alarm] = 1;
    }
}

void go_button::on_alarm(int n) {
    if (n == k_decide_alarm) {
        const std::optional<int> w = menu_room_world(rt::room());
        index = w && world_open(*w) ? k_open : k_locked;
        image_index = index;
    } else if (n == k_press_look_alarm) {
        press_look();
    }
}

void go_button::on_step() {
    if (!keyboard_focus_mode() || rt::exists<question>()) return;
    move_cell();
    clear_button_focus();
    focus_cell();
    run_focus_loop();
}

// The arrow keys pressed this step, by the grid's own rules, in this order.
void go_button::move_cell() {
    const rt::Input& in = rt::input();
    // Across a row: the arrows' row wraps over columns 0..1, GO!'s over 0..2.
    const auto across = [this](int by) {
        const int last = v == k_arrow_row ? k_next_column : k_shop_column;
        h += by;
        if (h < 0) h = last;
        if (h > last) h = 0;
    };
    if (in.key_pressed(rt::key::left)) {
        if (v == k_back_row) v = k_arrow_row;
        else across(-1);
    }
    if (in.key_pressed(rt::key::right)) {
        if (v == k_back_row) v = k_arrow_row;
        else across(1);
    }
    if (v == k_back_row) h = 0;
    if (h == k_shop_column && v == k_arrow_row) h = k_next_column;  // ShopGo's Up lands here for a step
    if (in.key_pressed(rt::key::up)) {
        if (v == k_back_row) {
            v = k_go_row;
            h = k_go_column;
        } else {
            --v;
        }
    }
    if (in.key_pressed(rt::key::down)) {
        if (v == k_go_row) {
            v = k_back_row;
        } else if (++v == k_go_row) {
            h = k_go_column;
        }
    }
    if (h == 0 && v == k_go_row) h = k_go_column;  // nothing stands left of GO!
    if (v == k_back_row) h = 0;
}

// The Buttons of the cell get the focus; a cell without one leaves none focused.
void go_button::focus_cell() const {
    const auto focus = [](Button& b) { b.selected = true; };
    const auto focus_arrow = [](bool previous) {
        rt::each<next_previous>([previous](next_previous& a) {
            if (a.previous() == previous) a.selected = true;
        });
    };
    if (v == k_back_row) {
        rt::each<LevelExit>(focus);
    } else if (v == k_arrow_row) {
        if (h == k_previous_column) focus_arrow(true);
        else if (h == k_next_column) focus_arrow(false);
    } else if (h == k_go_column) {
        rt::each<go_button>(focus);
    } else if (h == k_shop_column) {
        rt::each<ShopGo>(focus);
    }
}

void go_button::on_left_release() {
    if (!pressed || rt::exists<question>()) return;
    Button::on_left_release();
    if (index != k_open) return;  // locked: it only comes back to rest
    const std::optional<int> w = menu_room_world(rt::room());
    if (!w) return;
    {
        SaveFile save;
        save.write(save_key::easy, 0);
        save.write(save_key::classic, 1);
        save.write(save_key::lives, k_run_lives);
        save.write(save_key::classic_level, world_first_level(*w));
    }
    if (const std::optional<int> rm = world_first_room(*w)) start_transition(*rm, x, y);
}

void go_button::on_draw() {
    Button::on_draw();  // the sprite's frame is `index`
    if (index == k_open)
        draw_button_label(*this, localized_text(k_text_go), "font_cookies_biggest", k_label_at);
    else
        draw_button_label(*this, localized_text(k_text_locked), "font_cookies_big", k_label_at);
}
