// Title: the main menu's logo. It drops in from above the view and settles
// where it was placed, slides the view to the top of the room, plays its
// animation once every few seconds and ends the game on Backspace.
// User event 0 would hand out a daily reward chosen by `data`; nothing raises it.
#pragma once

#include <string>

#include "runtime/runtime.h"

class Title final : public rt::Instance {
public:
    double target_y = 0;  // where the logo was placed
    double spd = 0.25;    // frames a step while it plays
    std::string data;     // the daily reward's selector ("daily_reward1".."daily_reward7")
    static void fields(rt::Fields& f);

    void on_create() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
};

inline constexpr int k_daily_reward_event = 0;
