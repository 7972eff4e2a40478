#include "menus/Achievements.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "menus/game_service_ids.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {
constexpr double k_earned = 100;      // percent
constexpr double k_cleared = 2;       // a level key of 2 or more: cleared with a star or more
constexpr double k_top_skill = 6;

void post(std::string_view id, double percent) { rt::game_service().post_achievement(std::string(id), percent); }

// The state of the fifth level of world w: its tile key.
double fifth_level_state(SaveFile& save, int w) {
    return save.read(tile_key(world_level_tile(w * k_levels_per_world)), 0);
}

// World w's achievement when its last level is cleared.
void post_world(SaveFile& save, int w) {
    if (rt::ge(fifth_level_state(save, w), k_cleared)) post(game_service_id::world_achievements[w - 1], k_earned);
}
}  // namespace

void Achievements::post_at_creation() {
    SaveFile save;
    const double money = save.read(save_key::money, 0);
    const double jump = save.read(save_key::jump_upgrade, 0);
    const double run = save.read(save_key::run_upgrade, 0);
    const double fire = save.read(save_key::fire_upgrade, 0);
    if (!rt::game_service().available()) return;
    for (size_t i = 0; i < game_service_id::coin_amounts.size(); ++i) {
        const double amount = game_service_id::coin_amounts[i];
        if (rt::ge(money, amount)) post(game_service_id::coin_achievements[i], std::min(k_earned, money / amount * 100));
    }
    if (rt::ge(jump, 1)) post(game_service_id::jump_upgrade_achievement, k_earned);
    if (rt::ge(run, 1)) post(game_service_id::run_upgrade_achievement, k_earned);
    if (rt::eq(jump, k_top_skill) || rt::eq(run, k_top_skill) || rt::eq(fire, k_top_skill))
        post(game_service_id::top_skill_achievement, k_earned);
    for (int w = 1; w <= k_world_count; ++w) post_world(save, w);
}

void Achievements::act() {
    play_sound("sfx_coin");
    sign_in_to_game_service();
    SaveFile save;
    rt::GameService& service = rt::game_service();
    if (!service.available()) return;
    // World 6's clear is posted from here on Android only.
    const int last = rt::system().os_kind() == rt::OsKind::android ? k_world_count : k_world_count - 1;
    for (int w = 1; w <= last; ++w) post_world(save, w);
    service.show_achievements();
}
