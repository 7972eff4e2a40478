// goal: the flag that ends a level. The hero's touch kills the enemies, stops
// the hero's input and raises the flag; when the flag is up the goal rates the
// run and writes the level's records (core/level_records.h), then hides the
// HUD, the pause button and the touch controls. Ninety steps after the touch
// it keeps a classic run's books and opens the level complete screen; a
// watchdog opens it later should nothing else have.
#pragma once

#include "runtime/runtime.h"

class goal final : public rt::Instance {
public:
    int activated = 0;  // 1 from the touch on: the touch counts once
    int stars = 2;      // the rating, 2..4 after the flag is up
    double time = 0;    // lowered only by the dormant clock alarm

    // Opens the level complete screen should nothing else have; armed when the flag is up.
    static constexpr int k_watchdog_alarm = 2;

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_alarm(int n) override;

private:
    void touch();
    void create_level_complete();
};
