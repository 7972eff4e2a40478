// The game's entries on the platform's game service: six world leaderboards
// and thirteen achievements. The identifiers are settings of the release.
#pragma once

#include <array>
#include <string_view>

namespace game_service_id {

// World w's highscore board, w = 1..6 at index w - 1.
inline constexpr std::array<std::string_view, 6> world_leaderboards{
    "brixo.leaderboard.world1", "brixo.leaderboard.world2", "brixo.leaderboard.world3",
    "brixo.leaderboard.world4", "brixo.leaderboard.world5", "brixo.leaderboard.world6"};

// Earned when the coin wallet holds at least the amount of the same index.
inline constexpr std::array<double, 4> coin_amounts{100, 1000, 5000, 20000};
inline constexpr std::array<std::string_view, 4> coin_achievements{
    "brixo.achievement.coins100", "brixo.achievement.coins1000", "brixo.achievement.coins5000",
    "brixo.achievement.coins20000"};

inline constexpr std::string_view jump_upgrade_achievement = "brixo.achievement.jump_upgrade";
inline constexpr std::string_view run_upgrade_achievement = "brixo.achievement.run_upgrade";
inline constexpr std::string_view top_skill_achievement = "brixo.achievement.top_skill";

// World w cleared, w = 1..6 at index w - 1.
inline constexpr std::array<std::string_view, 6> world_achievements{
    "brixo.achievement.world1", "brixo.achievement.world2", "brixo.achievement.world3",
    "brixo.achievement.world4", "brixo.achievement.world5", "brixo.achievement.world6"};

}  // namespace game_service_id
