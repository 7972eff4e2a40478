// Numbers, colours, geometry and the random generator.
#include "runtime/numbers.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "runtime/colour.h"
#include "runtime/geometry.h"
#include "runtime/random.h"

namespace rt {

// ---- Tolerant comparison ----

bool eq(double a, double b) { return std::fabs(a - b) <= k_epsilon; }
// As the negation of eq it is true when either side is NaN.
bool ne(double a, double b) { return !eq(a, b); }
// For real numbers lt and ge are exact opposites, and so are gt and le, so a value on the edge
// falls on one side only.
bool lt(double a, double b) { return a < b - k_epsilon; }
bool le(double a, double b) { return a <= b + k_epsilon; }
bool gt(double a, double b) { return a > b + k_epsilon; }
bool ge(double a, double b) { return a >= b - k_epsilon; }
bool truthy(double v) { return v > 0.5; }

double round_half_away(double v) { return std::round(v); }  // std::round already rounds halves away from zero

bool is_whole(double v) { return std::isfinite(v) && eq(v, std::round(v)); }

std::string number_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    if (is_whole(v)) {
        double r = std::round(v);
        // A value such as -0.000001 rounds to negative zero, which equals 0 and is replaced by
        // positive zero here.
        if (r == 0) r = 0;  // no "-0"
        std::snprintf(buf, sizeof buf, "%.0f", r);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", v);
    }
    return buf;
}

double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
double wrap(double v, double m) {
    if (m == 0) return 0;
    double r = std::fmod(v, m);
    // fmod takes the sign of v, so m is added when the signs differ: wrap(-90, 360) goes from -90
    // to 270. Without the zero test wrap(720, -360) would give -360 instead of 0.
    if (r != 0 && ((r < 0) != (m < 0))) r += m;
    return r;
}

// ---- Checked conversion to int ----

// Every double strictly between these truncates to a value inside int range.
static constexpr double k_int_below = static_cast<double>(INT_MIN) - 1.0;
static constexpr double k_int_above = static_cast<double>(INT_MAX) + 1.0;

// The limits are exclusive, so 2147483647.9 passes and truncates to INT_MAX, while 2147483648 is
// refused.
std::optional<int> checked_int(double v) {
    if (!(v > k_int_below && v < k_int_above)) return std::nullopt;  // NaN fails both compares
    return static_cast<int>(v);
}

int clamped_int(double v, int fallback) {
    // NaN would fail both range tests below and reach the cast, so it has to leave first.
    if (std::isnan(v)) return fallback;
    if (v <= k_int_below) return INT_MIN;
    if (v >= k_int_above) return INT_MAX;
    return static_cast<int>(v);
}

// ---- Colours ----

static uint32_t channel(double v) { return static_cast<uint32_t>(clamp(round_half_away(v), 0, 255)); }

uint32_t make_colour_rgb(double r, double g, double b) { return channel(r) | (channel(g) << 8) | (channel(b) << 16); }
int colour_red(uint32_t c) { return c & 0xFF; }
int colour_green(uint32_t c) { return (c >> 8) & 0xFF; }
int colour_blue(uint32_t c) { return (c >> 16) & 0xFF; }
// Halfway from red 255 to red 0 mixes to 127.5, which rounds to 128.
uint32_t merge_colour(uint32_t a, uint32_t b, double amount) {
    amount = clamp(amount, 0, 1);
    auto mix = [amount](int x, int y) { return x + (y - x) * amount; };
    return make_colour_rgb(mix(colour_red(a), colour_red(b)), mix(colour_green(a), colour_green(b)),
                           mix(colour_blue(a), colour_blue(b)));
}

// ---- Geometry ----

static constexpr double k_pi = 3.14159265358979323846;

double degtorad(double deg) { return deg * k_pi / 180.0; }
double dsin(double deg) { return std::sin(degtorad(deg)); }
double dcos(double deg) { return std::cos(degtorad(deg)); }
double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
double point_direction(double x1, double y1, double x2, double y2) {
    // y grows downward, angles count counterclockwise on screen
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / k_pi;
    // atan2 gives -180..180; a target straight down comes out as -90 and is returned as 270.
    return d < 0 ? d + 360.0 : d;
}
// Exact at the right angles, so that a speed set straight up has no sideways drift.
double lengthdir_x(double len, double dir) {
    // Wrapping first lets -90 and 450 meet the exact tests too.
    double d = wrap(dir, 360);
    if (d == 90 || d == 270) return 0;
    return len * dcos(d);
}
double lengthdir_y(double len, double dir) {
    double d = wrap(dir, 360);
    if (d == 0 || d == 180) return 0;
    // Negated because y grows downward: length 10 at 90 degrees gives -10.
    return -len * dsin(d);
}

// ---- Random (splitmix64: small, fast and the same on every platform) ----

void Random::set_seed(uint64_t seed) {
    m_seed = seed;
    m_state = seed;
}

double Random::next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double's precision exactly, so the result can be 0 but stays below 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double Random::whole(double n) {
    double lo = 0, hi = std::floor(n);
    // A negative n swaps the ends: whole(-3) draws from -3..0, as whole(3) draws from 0..3, both
    // ends included.
    if (hi < 0) std::swap(lo, hi);
    return lo + std::floor(next() * (hi - lo + 1));
}

}  // namespace rt
