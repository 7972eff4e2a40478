// level_complete: the level complete panel the goal opens. It slides down onto
// the view over the running level, reveals the run's one to three stars one
// after the other (ripple, confetti, sound), shows the score and coins, makes
// its buttons (menu, restart or shop, continue, and double coins while that
// offer is on) and in keyboard-focus mode moves the focus over them.
#pragma once

#include <string>

#include "runtime/runtime.h"

class level_complete final : public rt::Instance {
public:
    std::string text;    // the title, chosen by the room
    int goal_stars = 1;  // stars of this run, 1..3
    // Drawing scale of each earned star: 0 until revealed, growing to 1.
    double star1_scale = 0, star2_scale = 0, star3_scale = 0;
    // True while that star grows.
    bool star1_grow = false, star2_grow = false, star3_grow = false;
    int h = 2, v = 0;    // focused cell: column 0..2, row 0 (the row of three) or 1

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

private:
    double& star_scale(int star);
    bool& star_grow(int star);
    void reveal(int star);
    void navigate();
    void select_cell();
};
