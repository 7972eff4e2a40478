/*
 * Builds the save keys that contain a number, using plain decimal digits without padding or a
 * range check.
 */
#include "shell/save_keys.h"

namespace {
// Joins the parts with single spaces, so 2 and "coins" give "world 2 coins"; another spelling
// would no longer find values already saved.
std::string world_key(int w, std::string_view what) {
    return "world " + std::to_string(w) + " " + std::string(what);
}
}  // namespace

std::string tile_key(int tile) { return std::to_string(tile); }
std::string tutorial_best_score_key(int t) { return "tutorial " + std::to_string(t) + " best score"; }
std::string level_best_score_key(int n) { return "level " + std::to_string(n) + " best score"; }
std::string world_score_key(int w) { return world_key(w, "score"); }
std::string world_coins_key(int w) { return world_key(w, "coins"); }
std::string world_highscore_key(int w) { return world_key(w, "highscore"); }
std::string world_completed_key(int w) { return world_key(w, "completed"); }
std::string old_level_key(int n) { return "level " + std::to_string(n); }
