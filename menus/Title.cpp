/*
 * Drops the menu logo into place, replays its animation with pauses and reads the quit key.
 * Creation keeps the placed y as the target and moves the logo above the view; each end step then
 * closes part of the gap for the logo and for view.y. The animation's end and the replay alarm
 * hand over to each other, so play and rest alternate.
 */
#include "menus/Title.h"

#include <array>
#include <string_view>

#include "shell/approach.h"
#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {
constexpr double k_start_above = -0.3;  // times the view height: the drop starts off screen
// After 10 steps 0.93^10, about 48%, of the gap is left, so the drop starts fast and slows down.
constexpr double k_drop = 0.07;         // of the gap to the placed y, each end step
constexpr double k_view_slide = 0.1;
constexpr double k_rest_seconds = 3;    // on frame 0 between two plays
constexpr int k_replay_alarm = 0;

struct DailyReward {
    std::string_view selector, line2, line3, key;
    double gift, fallback;
};
constexpr std::string_view k_reward_title = "Daily reward!";
constexpr std::string_view k_reward_line1 = "Thanks for coming back!";
constexpr std::string_view k_use_them = "free! Use them wisely ;)";
constexpr std::array<DailyReward, 7> k_daily_rewards{{
    {"daily_reward1", "Take this revive for", "free! Use it wisely ;)", save_key::revives, 1, 10},
    {"daily_reward2", "Take this 500 coins for", k_use_them, save_key::money, 500, 0},
    {"daily_reward3", "Take this 5 stars for", k_use_them, save_key::stars, 5, 10},
    {"daily_reward4", "Take this 5 revives for", k_use_them, save_key::revives, 5, 10},
    {"daily_reward5", "Take this 1000 coins for", k_use_them, save_key::money, 1000, 0},
    {"daily_reward6", "Take this 10 stars for", k_use_them, save_key::stars, 10, 10},
    {"daily_reward7", "Take this 2000 coins for", k_use_them, save_key::money, 2000, 0},
}};
}  // namespace

void Title::fields(rt::Fields& f) {
    f.add("target_y", &Title::target_y);
    f.add("spd", &Title::spd);
    f.add("data", &Title::data);
}

void Title::on_create() {
    const rt::View& view = rt::view();
    x = view.width / 2;
    // The placed y must be kept before the next line overwrites it.
    target_y = y;
    y = k_start_above * view.height;
    image_speed = spd;
}

void Title::on_end_step() {
    y = smooth_approach(y, target_y, k_drop);
    rt::View& view = rt::view();
    view.y = smooth_approach(view.y, 0, k_view_slide);
    // Dialogs do not stop it: the key always ends the game.
    if (rt::input().key_pressed(rt::key::backspace)) rt::system().end_game();
}

void Title::on_animation_end() {
    image_index = 0;
    image_speed = 0;
    // The alarm counts steps, so the seconds are multiplied by the room speed: 3 s at 60 steps a
    // second is 180.
    alarm[k_replay_alarm] = static_cast<int>(k_rest_seconds * rt::room_speed());
}

void Title::on_alarm(int n) {
    if (n == k_replay_alarm) image_speed = spd;
}

void Title::on_user(int n) {
    if (n != k_daily_reward_event) return;
    for (const DailyReward& r : k_daily_rewards) {
        // The first row whose selector equals data is used; a value that matches no row shows no
        // notice and adds nothing.
        if (data != r.selector) continue;
        open_notice(std::string(k_reward_title), std::string(k_reward_line1), std::string(r.line2),
                    std::string(r.line3));
        SaveFile save;
        save.add(r.key, r.gift, r.fallback);
        return;
    }
}
