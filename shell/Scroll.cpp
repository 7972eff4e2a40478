#include "shell/Scroll.h"

#include <algorithm>
#include <cmath>

#include "shell/ParentScroll.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/shop_kinds.h"

namespace {
// The least offsets: how far each list reaches above the room's top.
constexpr double k_hats_bound = -780, k_suits_bound = -600, k_powers_bound = -950;
constexpr double k_bound_elsewhere = -780;
constexpr double k_momentum_share = 10;  // a glide starts at a tenth of the drag's last step

// View 1 has no size of its own: the greatest offset is the room's height less what view 0 shows.
double greatest_top() { return rt::room_height() - rt::view_area().height; }

// The offset to `to`, and every ParentScroll by the same change.
void slide_list(double to) {
    const double dy = to - rt::view1().y;
    rt::each<ParentScroll>([dy](ParentScroll& member) { member.y += dy; });
    rt::view1().y = to;
}
}  // namespace

void Scroll::on_create() {
    scroll = false;
    prevy = 0;
    momentum = 0;
    scrolldir = false;
    usemomentum = true;
    read_shop_stage();
}

// A dialog or the tutorial's first stage suspends the drag and the glide without clearing them.
void Scroll::on_step() {
    if (rt::exists<question>() || shop_blocked()) return;
    update_bound();
    const rt::Input& in = rt::input();
    if (!(in.mouse_room_x() > rt::room_width() / 2)) return;  // the lists are on the right half
    // The raw pointer (window pixels), not room units.
    const double raw_y = in.mouse_window_y();
    if (scroll) {
        if (in.mouse_held(rt::MouseButton::left)) drag(raw_y);
        if (in.mouse_released(rt::MouseButton::left)) {
            prevy = 0;
            scroll = false;
        }
    } else {
        if (in.mouse_pressed(rt::MouseButton::left)) {
            scroll = true;
            prevy = raw_y;
        }
        glide();  // once more in the step a new drag starts
    }
}

// The skills list does not scroll: the bound of the list shown before it stays.
void Scroll::update_bound() {
    if (rt::room() != room::rm_shop) {
        maxy = k_bound_elsewhere;
        return;
    }
    const rt::Instance* page = shop::shop_change.first();
    if (!page) return;
    const rt::Instance* tab = shop::shop_button.first();
    const bool right_tab = tab && rt::eq(tab->image_index, 1);
    if (!rt::eq(page->image_index, 1)) maxy = right_tab ? k_suits_bound : k_hats_bound;
    else if (right_tab) maxy = k_powers_bound;
}

void Scroll::drag(double raw_y) {
    const double d = raw_y - prevy;
    if (usemomentum) {
        momentum = static_cast<int>(rt::round_half_away(std::abs(d) / k_momentum_share));
        scrolldir = d > 0;
    }
    slide_list(std::min(std::max(rt::view1().y + d, maxy), greatest_top()));
    prevy = raw_y;
}

void Scroll::glide() {
    if (!usemomentum || momentum <= 0) return;
    double to = rt::view1().y + (scrolldir ? momentum : -momentum);
    if (!scrolldir && to <= maxy) {
        to = maxy;
        momentum = 0;
    } else if (scrolldir && to >= greatest_top()) {
        to = greatest_top();
        momentum = 0;
    }
    slide_list(to);
    if (momentum > 0) --momentum;
}
