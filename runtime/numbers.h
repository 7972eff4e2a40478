// Number helpers shared by every kind: the game's numbers are doubles compared
// with a small tolerance, so that running sums (24 x 0.05, 120 x 0.0125) turn
// at the step exact arithmetic gives.
#pragma once

#include <optional>
#include <string>

namespace rt {

inline constexpr double k_epsilon = 1e-5;

// a == b within k_epsilon.
bool eq(double a, double b);
// a != b beyond k_epsilon.
bool ne(double a, double b);
// a < b by more than k_epsilon (24 x 0.05 is not past 1.2).
bool lt(double a, double b);
// a <= b within k_epsilon.
bool le(double a, double b);
// a > b by more than k_epsilon.
bool gt(double a, double b);
// a >= b within k_epsilon (120 x 0.0125 counts as 1.5).
bool ge(double a, double b);
// A number used as a flag: true above 0.5.
bool truthy(double v);
// Halves round away from zero (2.5 -> 3, -2.5 -> -3).
double round_half_away(double v);
// Whole within k_epsilon (a frame counter "is 5" at 25 x 0.2).
bool is_whole(double v);
// Text of a number as the game shows it: whole numbers without decimals, others with up to 2.
std::string number_text(double v);
// Clamp v into lo..hi.
double clamp(double v, double lo, double hi);
// -1, 0 or 1.
double sign(double v);
// Remainder with the sign of the divisor (angles, wrap-around); 0 for m == 0.
double wrap(double v, double m);

// Converting outside numbers (room files, saves) to int: a plain cast of NaN, inf or
// 1e300 is undefined. Both truncate toward zero like the cast.
// v as an int, or nullopt when it is NaN, infinite or beyond int range, for callers
// that reject such a value.
std::optional<int> checked_int(double v);
// v as an int, clamped into int range (inf, 1e10 -> INT_MAX); NaN gives fallback.
int clamped_int(double v, int fallback);

}  // namespace rt
