/*
 * Shows the animated picture of one power's shot and clicks when pressed while visible. Alarm 0
 * moves it down and gives it its sprite, and each draw updates the vis flag that the press reads.
 */
#include "shop/Powers.h"

#include <array>
#include <string_view>

#include "shell/question.h"
#include "shell/sounds.h"
#include "shop/shop_list.h"

namespace {
constexpr double k_scale = 2;
constexpr double k_image_speed = 0.125;
constexpr double k_drop = 30;  // below the placed position, before the row's own move
constexpr int k_click_priority = 1;

// The shot's looks by "bullet" 0..6.
constexpr std::array<std::string_view, 7> k_icons{"sprFireball", "sprFootball", "sprTennis", "sprSnowball",
                                                  "sprKunai",    "sprShuriken", "sprPlasma"};

bool is_row(int row) { return row >= 0 && row < static_cast<int>(k_icons.size()); }
}  // namespace

void Powers::on_create() { start(0, 0, k_scale, k_image_speed); }

void Powers::on_alarm(int n) {
    if (n != 0) return;
    // Must come before take_row, so that the row's own move starts from the lowered position.
    y += k_drop;
    take_row(bullet, is_row(bullet) ? rt::sprite(k_icons[static_cast<size_t>(bullet)]) : -1);
}

void Powers::on_left_press() {
    if (rt::exists<question>() || shop_blocked()) return;
    if (vis) play_sound("sfx_click", k_click_priority);
}

void Powers::on_draw() {
    // An invalid row is never drawn, so its -1 sprite does not reach draw_self.
    vis = shop_list() == ShopList::powers && is_row(bullet);
    if (vis) draw_self();
}
