// level_complete: the level complete panel the goal opens. It slides down onto
// the view over the running level, reveals the run's one to three stars one
// after the other (ripple, confetti, sound), shows the score and coins, makes
// its buttons (menu, restart or shop, continue, and double coins while that
// offer is on) and in keyboard-focus mode moves the focus over them.
//
// The end panels' common ground (their place, slide and two-tone texts) is
// declared below; the failed panel uses it too.
#pragma once

#include <array>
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

namespace end_panel {

inline constexpr double k_scale = 1.6;  // both panels' drawing scale
// The star slots (1, 2, 3 left to right) from the panel's position.
inline constexpr std::array<double, 3> k_star_dx{-190, -20, 150};
inline constexpr double k_star_dy = -95;

// At the view's horizontal centre, half a view height above the view, at the panels' scale.
void place_above_view(rt::Instance& panel);
// One step of the slide toward 100 px above the view's middle (the view may have moved).
void slide(rt::Instance& panel);
// The title, light copy under the dark one.
void draw_title(const rt::Instance& panel, const std::string& title);
// The face sign beside the title, turned by `angle`, light copy 4 px under the dark one.
void draw_face(const rt::Instance& panel, double dx, const char* face, double angle);
// The three empty star slots.
void draw_empty_stars(const rt::Instance& panel);
// "Score: " with the score and "Coins: " with the level's coins.
void draw_score_lines(const rt::Instance& panel);

}  // namespace end_panel
