// What the two end panels share: their place above the view and their slide
// onto it, the star slots, and the two-tone texts in the panels' font.
#pragma once

#include <array>
#include <string>

#include "runtime/runtime.h"

namespace end_panel {

inline constexpr double k_scale = 1.6;  // both panels' drawing scale
// The star slots (1, 2, 3 left to right) from the panel's position.
inline constexpr std::array<double, 3> k_star_dx{-190, -20, 150};
inline constexpr double k_star_dy = -95;
inline constexpr double k_slot_scale = 1.2;  // the empty slots' drawing scale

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
