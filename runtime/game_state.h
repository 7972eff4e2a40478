// Game-wide counters the runtime keeps for the game: the score and the lives,
// reset with each Runtime.
#pragma once

namespace rt {

struct GameState {
    double score = 0;
    double lives = 0;
};

GameState& game_state();
// The runtime's score and lives counters.
inline double& score() { return game_state().score; }
inline double& lives() { return game_state().lives; }

}  // namespace rt
