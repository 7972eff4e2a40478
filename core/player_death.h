// player_death: the figure that takes the dead hero's place. It jumps up and
// falls out of the picture in the dead pose, writes the death's consequences
// to the save file, clears the piranhas, and 60 steps later opens the level
// failed screen and hides the HUD; in a classic run it takes the life off
// 150 steps after the death. Only the hero creates it.
#pragma once

#include "shell/hero_looks.h"
#include "runtime/runtime.h"

class player_death final : public rt::Instance, public HeroLayers {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;
};

// The game service's coin leaderboard (a setting of the game service).
inline constexpr const char* k_coin_leaderboard = "brixo_coins";
