/*
 * Creation and a click share one routine that sends the saved highscores. The click signs in
 * before it posts, and shows the leaderboards only if the service then reports itself available.
 */
#include "menus/Leaderboards.h"

#include <string>

#include "menus/game_service_ids.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/sounds.h"

namespace {
// "world 1 highscore".."world 6 highscore" (default 0) to their boards, without asking whether
// the service is there.
void post_world_highscores() {
    SaveFile save;
    rt::GameService& service = rt::game_service();
    // Worlds count from 1 and the board table from 0, so world 1 posts to entry 0.
    for (int w = 1; w <= k_world_count; ++w)
        service.post_score(std::string(game_service_id::world_leaderboards[w - 1]),
                           save.read(world_highscore_key(w), 0));
}
}  // namespace

void Leaderboards::post_at_creation() { post_world_highscores(); }

void Leaderboards::act() {
    sign_in_to_game_service();
    play_sound("sfx_coin");
    post_world_highscores();
    rt::GameService& service = rt::game_service();
    if (service.available()) service.show_leaderboards();
}
