// Game-wide counters the runtime keeps (score, lives) and the game's own
// globals: one struct of the game's choosing, made on first use and reset
// with each Runtime.
//   struct Globals { double pausa = 0; double coins = 0; ... };
//   rt::globals<Globals>().coins += 1;
#pragma once

#include <memory>

#include "runtime/kinds.h"

namespace rt {

struct GameState {
    double score = 0;
    double lives = 0;
    std::shared_ptr<void> globals;
    int globals_slot = -1;
};

GameState& game_state();
// The runtime's score and lives counters.
inline double& score() { return game_state().score; }
inline double& lives() { return game_state().lives; }

// The game's globals struct (one type per game; made on first use).
template <class G> G& globals() {
    GameState& s = game_state();
    if (!s.globals || s.globals_slot != detail::type_slot<G>()) {
        s.globals = std::make_shared<G>();
        s.globals_slot = detail::type_slot<G>();
    }
    return *static_cast<G*>(s.globals.get());
}

}  // namespace rt
