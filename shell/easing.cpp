// The easing family (Penner's equations, the exponential ones without their
// end-point cases) and the cubic-Bezier timing curves behind the Back members.
#include "shell/easing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double k_half_pi = std::numbers::pi / 2;
constexpr double k_elastic_turn = 6.28;  // the family's full turn, deliberately not 2*pi
// The square of k_bounce_step, so the first parabola reaches exactly 1 at u = 1 / 2.75.
constexpr double k_bounce_scale = 7.5625;
constexpr double k_bounce_step = 2.75;

// Inner control points of a curve from (0, 0) to (1, 1). A y outside 0..1 makes the value
// overshoot: -0.28 first pulls k_back_in below the start, 1.275 carries k_back_out past the end.
struct BackCurve { double x1, y1, x2, y2; };
constexpr BackCurve k_back_in{0.6, -0.28, 0.735, 0.045};
constexpr BackCurve k_back_out{0.175, 0.885, 0.32, 1.275};
constexpr BackCurve k_back_in_out{0.68, -0.55, 0.265, 1.55};

// Borrowed, not owned: whoever registers the caches must keep them alive until they are replaced
// or set to null.
BackEaseCaches* g_back_caches = nullptr;

double back_curve(const BackCurve& curve, std::vector<double> BackEaseCaches::*cache,
                  double b, double c, double t, double d) {
    double x = t / d;
    if (g_back_caches == nullptr || g_back_caches->precision <= 0)
        return b + spline(x, curve.x1, curve.y1, curve.x2, curve.y2) * c;
    std::vector<double>& entries = g_back_caches->*cache;
    // Stays a double until the range test has passed, because converting a negative or NaN value
    // to size_t would be undefined. The negated comparison below also catches NaN.
    double bucket = std::floor(x * g_back_caches->precision);
    // Outside the cache (t outside 0..d, which the runner never passes): uncached.
    if (!(bucket >= 0) || bucket >= static_cast<double>(entries.size()))
        return b + spline(x, curve.x1, curve.y1, curve.x2, curve.y2) * c;
    double& entry = entries[static_cast<size_t>(bucket)];
    // Anything not above -1 counts as empty, so a curve cached here must stay above -1 or it would
    // be solved again on each call.
    if (!(entry > -1)) entry = spline(x, curve.x1, curve.y1, curve.x2, curve.y2);
    return b + entry * c;
}

}  // namespace

double EaseLinear(double b, double c, double t, double d) { return c * t / d + b; }

double EaseSineIn(double b, double c, double t, double d) {
    return -c * std::cos(t / d * k_half_pi) + c + b;
}
double EaseSineOut(double b, double c, double t, double d) {
    return c * std::sin(t / d * k_half_pi) + b;
}
double EaseSineInOut(double b, double c, double t, double d) {
    return -c / 2 * (std::cos(std::numbers::pi * t / d) - 1) + b;
}

// The circular members need t within 0..d: beyond it the root's argument turns negative and the
// result is NaN.
double EaseCircIn(double b, double c, double t, double d) {
    double u = t / d;
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}
double EaseCircOut(double b, double c, double t, double d) {
    double u = t / d - 1;
    return c * std::sqrt(1 - u * u) + b;
}
// u runs 0..2 and the second half shifts it to -1..0. Both branches give b + c / 2 at the middle,
// so the halves join without a jump.
double EaseCircInOut(double b, double c, double t, double d) {
    double u = t / (d / 2);
    if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
    u -= 2;
    return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
}

double EaseCubicIn(double b, double c, double t, double d) {
    double u = t / d;
    return c * u * u * u + b;
}
double EaseCubicOut(double b, double c, double t, double d) {
    double u = t / d - 1;
    return c * (u * u * u + 1) + b;
}
// Same split at u = 1 as the other power curves. At t = 0.75 d, u goes from 1.5 to -0.5, its cube
// is -0.125, and the result is b + 0.9375 c.
double EaseCubicInOut(double b, double c, double t, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u + b;
    u -= 2;
    return c / 2 * (u * u * u + 2) + b;
}

double EaseExpoIn(double b, double c, double t, double d) {
    return c * std::pow(2.0, 10 * (t / d - 1)) + b;
}
// Ends at b + c * 1023 / 1024, so a caller that needs the exact target must set it itself.
double EaseExpoOut(double b, double c, double t, double d) {
    return c * (1 - std::pow(2.0, -10 * (t / d))) + b;
}
// Misses both ends by c / 2048: it starts that much past b and stops that much before b + c.
double EaseExpoInOut(double b, double c, double t, double d) {
    double w = 2 * (t / d);
    if (w < 1) return c / 2 * std::pow(2.0, 10 * (w - 1)) + b;
    return c / 2 * (2 - std::pow(2.0, -10 * (w - 1))) + b;
}

double EaseQuadIn(double b, double c, double t, double d) {
    double u = t / d;
    return c * u * u + b;
}
double EaseQuadOut(double b, double c, double t, double d) {
    double u = t / d;
    return -c * u * (u - 2) + b;
}
double EaseQuadInOut(double b, double c, double t, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u + b;
    // Shifts by 1, not 2 as in the higher powers, because this branch uses the u * (u - 2) form: u
    // = 0 gives c / 2 and u = 1 gives c.
    u -= 1;
    return -c / 2 * (u * (u - 2) - 1) + b;
}

double EaseQuartIn(double b, double c, double t, double d) {
    double u = t / d;
    return c * u * u * u * u + b;
}
double EaseQuartOut(double b, double c, double t, double d) {
    double u = t / d - 1;
    // An even power loses the sign of u, hence the negated c; the cubic and quintic versions keep
    // the sign and add 1 instead.
    return -c * (u * u * u * u - 1) + b;
}
double EaseQuartInOut(double b, double c, double t, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u * u + b;
    u -= 2;
    return -c / 2 * (u * u * u * u - 2) + b;
}

double EaseQuintIn(double b, double c, double t, double d) {
    double u = t / d;
    return c * u * u * u * u * u + b;
}
double EaseQuintOut(double b, double c, double t, double d) {
    double u = t / d - 1;
    return c * (u * u * u * u * u + 1) + b;
}
double EaseQuintInOut(double b, double c, double t, double d) {
    double u = t / (d / 2);
    if (u < 1) return c / 2 * u * u * u * u * u + b;
    u -= 2;
    return c / 2 * (u * u * u * u * u + 2) + b;
}

double EaseBounceOut(double b, double c, double t, double d) {
    double u = t / d;
    if (u < 1 / k_bounce_step) return c * (k_bounce_scale * u * u) + b;
    if (u < 2 / k_bounce_step) {
        u -= 1.5 / k_bounce_step;
        return c * (k_bounce_scale * u * u + 0.75) + b;
    }
    if (u < 2.5 / k_bounce_step) {
        u -= 2.25 / k_bounce_step;
        return c * (k_bounce_scale * u * u + 0.9375) + b;
    }
    u -= 2.625 / k_bounce_step;
    return c * (k_bounce_scale * u * u + 0.984375) + b;
}
// The out curve with time reversed and the value mirrored. It is called with start 0 because b is
// added here.
double EaseBounceIn(double b, double c, double t, double d) {
    return b + c - EaseBounceOut(0, c, d - t, d);
}
// Each half plays a whole bounce at double speed and half height; the second is raised by c / 2 to
// continue from the first.
double EaseBounceInOut(double b, double c, double t, double d) {
    if (t < d / 2) return EaseBounceIn(0, c, 2 * t, d) * 0.5 + b;
    return EaseBounceOut(0, c, 2 * t - d, d) * 0.5 + c * 0.5 + b;
}

// The end points are returned exactly, as the damped sine would still be slightly off there.
// Testing t before dividing also makes t = 0 with d = 0 return b. The period is 0.3 of the
// duration, and s, a quarter period, lines the wave up with the end.
double EaseElasticIn(double b, double c, double t, double d) {
    if (t == 0) return b;
    double u = t / d;
    if (u == 1) return b + c;
    double p = 0.3 * d;
    double s = p / 4;
    double v = u - 1;
    return -(c * std::pow(2.0, 10 * v) * std::sin((v * d - s) * k_elastic_turn / p)) + b;
}
double EaseElasticOut(double b, double c, double t, double d) {
    if (t == 0) return b;
    double u = t / d;
    if (u == 1) return b + c;
    double p = 0.3 * d;
    double s = p / 4;
    return c * std::pow(2.0, -10 * u) * std::sin((u * d - s) * k_elastic_turn / p) + c + b;
}
// The swing grows until w = 1 and decays afterwards. There the sine is about -1, so both formulas
// give roughly b + c / 2 and the halves meet.
double EaseElasticInOut(double b, double c, double t, double d) {
    if (t == 0) return b;
    double w = 2 * t / d;
    if (w == 2) return b + c;
    double p = d * (0.3 * 1.5);
    double s = p / 4;
    double v = w - 1;
    if (w < 1) return -0.5 * c * std::pow(2.0, 10 * v) * std::sin((v * d - s) * k_elastic_turn / p) + b;
    return 0.5 * c * std::pow(2.0, -10 * v) * std::sin((v * d - s) * k_elastic_turn / p) + c + b;
}

// Each Back member pairs its curve with its own cache; sharing one would mix values of different
// curves.
double EaseBackIn(double b, double c, double t, double d) {
    return back_curve(k_back_in, &BackEaseCaches::back_in, b, c, t, d);
}
double EaseBackOut(double b, double c, double t, double d) {
    return back_curve(k_back_out, &BackEaseCaches::back_out, b, c, t, d);
}
double EaseBackInOut(double b, double c, double t, double d) {
    return back_curve(k_back_in_out, &BackEaseCaches::back_in_out, b, c, t, d);
}

// The size is fixed: a new member needs a larger count here and in the header, while too large a
// count would leave entries with a null function.
const std::array<EasingMember, 31> k_easing_family{{
    {"EaseLinear", EaseLinear},
    {"EaseSineIn", EaseSineIn}, {"EaseSineOut", EaseSineOut}, {"EaseSineInOut", EaseSineInOut},
    {"EaseCircIn", EaseCircIn}, {"EaseCircOut", EaseCircOut}, {"EaseCircInOut", EaseCircInOut},
    {"EaseCubicIn", EaseCubicIn}, {"EaseCubicOut", EaseCubicOut}, {"EaseCubicInOut", EaseCubicInOut},
    {"EaseExpoIn", EaseExpoIn}, {"EaseExpoOut", EaseExpoOut}, {"EaseExpoInOut", EaseExpoInOut},
    {"EaseQuadIn", EaseQuadIn}, {"EaseQuadOut", EaseQuadOut}, {"EaseQuadInOut", EaseQuadInOut},
    {"EaseQuartIn", EaseQuartIn}, {"EaseQuartOut", EaseQuartOut}, {"EaseQuartInOut", EaseQuartInOut},
    {"EaseQuintIn", EaseQuintIn}, {"EaseQuintOut", EaseQuintOut}, {"EaseQuintInOut", EaseQuintInOut},
    {"EaseBounceOut", EaseBounceOut}, {"EaseBounceIn", EaseBounceIn}, {"EaseBounceInOut", EaseBounceInOut},
    {"EaseElasticIn", EaseElasticIn}, {"EaseElasticOut", EaseElasticOut},
    {"EaseElasticInOut", EaseElasticInOut},
    {"EaseBackIn", EaseBackIn}, {"EaseBackOut", EaseBackOut}, {"EaseBackInOut", EaseBackInOut},
}};

// The end point 0 contributes no term, and t * t * t is the share of end point 1. The function
// serves x and y alike.
double cubic_bezier(double t, double p1, double p2) {
    double s = 1 - t;
    return 3 * t * s * s * p1 + 3 * t * t * s * p2 + t * t * t;
}
// The same polynomial as a t^3 + b t^2 + c t, so that bezier_slope can differentiate it.
double bezier_coef_a(double p1, double p2) { return 1 - 3 * p2 + 3 * p1; }
double bezier_coef_b(double p1, double p2) { return 3 * p2 - 6 * p1; }
double bezier_coef_c(double p1) { return 3 * p1; }
double bezier_slope(double t, double p1, double p2) {
    return 3 * bezier_coef_a(p1, p2) * t * t + 2 * bezier_coef_b(p1, p2) * t + bezier_coef_c(p1);
}

// A flat slope stops early to avoid dividing by zero. There is no convergence test, so the result
// is an approximation; x = 0 and x = 1 have no error to correct and come back unchanged, which
// keeps the curve's ends exact.
double bezier_t_for_x(double x, double x1, double x2) {
    double t = x;
    for (int i = 0; i < 4; ++i) {
        double slope = bezier_slope(t, x1, x2);
        if (slope == 0) return t;
        t -= (cubic_bezier(t, x1, x2) - x) / slope;
    }
    return t;
}

// Solves for the parameter on the x axis first, then reads y there; using x directly as the
// parameter would distort the timing.
double spline(double x, double x1, double y1, double x2, double y2) {
    return cubic_bezier(bezier_t_for_x(x, x1, x2), y1, y2);
}

void set_back_ease_caches(BackEaseCaches* caches) { g_back_caches = caches; }
