// The easing family: every member maps (b start, c change, t elapsed, d duration)
// to the value at t. The tween runner calls one per live tween per step; the
// colour tweens call it a second time with b 0, c 1 for a mixing fraction.
#pragma once

#include <array>
#include <string_view>
#include <vector>

using Easing = double (*)(double b, double c, double t, double d);

double EaseLinear(double b, double c, double t, double d);
double EaseSineIn(double b, double c, double t, double d);
double EaseSineOut(double b, double c, double t, double d);
double EaseSineInOut(double b, double c, double t, double d);
double EaseCircIn(double b, double c, double t, double d);
double EaseCircOut(double b, double c, double t, double d);
double EaseCircInOut(double b, double c, double t, double d);
double EaseCubicIn(double b, double c, double t, double d);
double EaseCubicOut(double b, double c, double t, double d);
double EaseCubicInOut(double b, double c, double t, double d);
// The exponential members have no end-point cases: In starts at b + c/1024.
double EaseExpoIn(double b, double c, double t, double d);
double EaseExpoOut(double b, double c, double t, double d);
double EaseExpoInOut(double b, double c, double t, double d);
double EaseQuadIn(double b, double c, double t, double d);
double EaseQuadOut(double b, double c, double t, double d);
double EaseQuadInOut(double b, double c, double t, double d);
double EaseQuartIn(double b, double c, double t, double d);
double EaseQuartOut(double b, double c, double t, double d);
double EaseQuartInOut(double b, double c, double t, double d);
double EaseQuintIn(double b, double c, double t, double d);
double EaseQuintOut(double b, double c, double t, double d);
double EaseQuintInOut(double b, double c, double t, double d);
double EaseBounceOut(double b, double c, double t, double d);
double EaseBounceIn(double b, double c, double t, double d);
double EaseBounceInOut(double b, double c, double t, double d);
// The elastic members turn by 6.28, not 2*pi, per period.
double EaseElasticIn(double b, double c, double t, double d);
double EaseElasticOut(double b, double c, double t, double d);
double EaseElasticInOut(double b, double c, double t, double d);
// The Back members are cubic-Bezier timing curves read through the runner's
// bucket caches (a staircase of precision + 1 levels after first use); without
// a runner set up by tween_init they evaluate the curve directly.
double EaseBackIn(double b, double c, double t, double d);
double EaseBackOut(double b, double c, double t, double d);
double EaseBackInOut(double b, double c, double t, double d);

// Every member in the family's order, with its name (tests, tools).
struct EasingMember { std::string_view name; Easing fn; };
extern const std::array<EasingMember, 31> k_easing_family;

// The two members the game's tweens use: buttons (press, release, focus,
// restore; 400 ms) and the world-menu arrows' spin (360 to 0 degrees, 800 ms).
// Both must run from b at t 0 to b + c at t d; an ease-out restores a button
// that lost the focus quickly (about 0.19 of the way per step at 60 steps).
inline constexpr Easing k_button_easing = EaseQuintOut;
inline constexpr Easing k_spin_easing = EaseQuartOut;

// Cubic-Bezier building blocks (end points 0 and 1, inner points p1, p2).
double cubic_bezier(double t, double p1, double p2);
double bezier_coef_a(double p1, double p2);
double bezier_coef_b(double p1, double p2);
double bezier_coef_c(double p1);
double bezier_slope(double t, double p1, double p2);
// Curve parameter where the x-Bezier equals x: at most four Newton steps from t = x.
double bezier_t_for_x(double x, double x1, double x2);
// CSS-style timing curve through (x1, y1), (x2, y2), evaluated at x.
double spline(double x, double x1, double y1, double x2, double y2);

// The Back caches, owned by the tween runner: precision + 1 entries each, -1 empty.
struct BackEaseCaches {
    int precision = 0;
    std::vector<double> back_in, back_out, back_in_out;
};
// The caches the Back members use from now on (nullptr: evaluate directly).
void set_back_ease_caches(BackEaseCaches* caches);
