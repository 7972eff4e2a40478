// Instance: built-in state, box, motion helpers and default drawing.
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"
#include "runtime/numbers.h"
#include "runtime/runtime_internal.h"

namespace rt {

namespace {
// Practically unbounded until set_draw_cull() is called, so by default no sprite in normal
// coordinates is skipped.
Box g_cull{-1e300, -1e300, 1e300, 1e300};

// The reach of a turned sprite about its origin, for the last sprite size and scales asked:
// a crowd of the same turned sprite asks the same again and again.
struct Reach {
    double xorigin = 0, yorigin = 0, width = 0, height = 0, xscale = 0, yscale = 0, reach = 0;
    bool known = false;
};
Reach g_reach;

// Distance from the origin to the farthest corner, which no angle can exceed: a 64 by 64 sprite
// with its origin at 32, 32 and scale 1 gives about 45.3. Negative scales do no harm, as hypot
// squares them. Just one result is kept, so every input that affects it must be part of the
// comparison.
double turned_reach(const SpriteDef& sd, double xscale, double yscale) {
    Reach& r = g_reach;
    if (!r.known || r.xorigin != sd.xorigin || r.yorigin != sd.yorigin || r.width != sd.width ||
        r.height != sd.height || r.xscale != xscale || r.yscale != yscale) {
        r = {sd.xorigin, sd.yorigin, double(sd.width), double(sd.height), xscale, yscale,
             std::hypot(std::max(sd.xorigin, sd.width - sd.xorigin) * xscale,
                        std::max(sd.yorigin, sd.height - sd.yorigin) * yscale),
             true};
    }
    return r.reach;
}
}  // namespace

void set_draw_cull(double x, double y, double width, double height) { g_cull = Box{x, y, x + width, y + height}; }

Instance::Instance() { alarm.fill(-1); }

// Returns a reference, so the empty name is a static that outlives the call.
const std::string& Instance::kind_name() const {
    static const std::string none = "";
    if (m_kind < 0) return none;
    return (m_world ? m_world->kinds() : rt::kinds()).info(m_kind).name;
}

void Instance::destroy() {
    if (m_world) m_world->destroy(*this);
}

void Instance::event_user(int n) { perform(*this, user_event(n)); }

// ---- Motion ----

double Instance::speed() const { return std::hypot(hspeed, vspeed); }
// Heading and speed are not stored but worked out from hspeed and vspeed. Stopping therefore loses
// the old heading, and speed() is never negative.
double Instance::direction() const { return point_direction(0, 0, hspeed, vspeed); }
void Instance::set_speed(double s) { motion_set(direction(), s); }
void Instance::set_direction(double d) { motion_set(d, speed()); }
void Instance::motion_set(double dir, double s) {
    hspeed = lengthdir_x(s, dir);
    vspeed = lengthdir_y(s, dir);
}
void Instance::move_towards_point(double px, double py, double s) { motion_set(point_direction(x, y, px, py), s); }

// ---- Box ----

Box Instance::box() const { return box_at(x, y); }

Box Instance::box_at(double px, double py) const {
    // Starts as a zero-size box at the given point, which is the result if box_of() leaves it
    // untouched.
    Box b{px, py, px, py};
    if (m_world) m_world->box_of(*this, px, py, b);
    else rt::world().box_of(*this, px, py, b);
    return b;
}

bool Instance::has_box() const {
    Box b;
    return (m_world ? *m_world : rt::world()).box_of(*this, x, y, b);
}

double Instance::sprite_width() const {
    Sprites& s = m_world ? m_world->sprites() : rt::sprites();
    // Mirrored sprites have a negative scale, hence the absolute value. Rotation is not counted.
    return sprite_index == Sprites::none ? 0 : s.width(sprite_index) * std::fabs(image_xscale);
}

double Instance::sprite_height() const {
    Sprites& s = m_world ? m_world->sprites() : rt::sprites();
    return sprite_index == Sprites::none ? 0 : s.height(sprite_index) * std::fabs(image_yscale);
}

double Instance::distance_to(const Instance& other) const { return box_distance(box(), other.box()); }

double Instance::distance_to_point(double px, double py) const {
    Box b = box();
    // At most one of the outer terms is positive: with left 10 and right 20, a px of 25 gives 5,
    // and one between the edges gives 0.
    double dx = std::max({b.left - px, 0.0, px - b.right});
    double dy = std::max({b.top - py, 0.0, py - b.bottom});
    return std::hypot(dx, dy);
}

double box_distance(const Box& a, const Box& b) {
    // The gap on each axis, or 0 where the spans overlap: 0 to 10 against 14 to 20 gives 4. Boxes
    // apart on both axes are measured corner to corner.
    double dx = std::max({a.left - b.right, 0.0, b.left - a.right});
    double dy = std::max({a.top - b.bottom, 0.0, b.top - a.bottom});
    return std::hypot(dx, dy);
}

Box rectangle_box(double x1, double y1, double x2, double y2) {
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// ---- Drawing ----

void Instance::draw_self() const {
    if (sprite_index == Sprites::none) return;
    Draw& d = rt::draw();
    if (d.target() == Surface::application) {
        // Skip what lies wholly outside the surface: levels hold thousands of off-screen instances.
        const SpriteDef& sd = (m_world ? m_world->sprites() : rt::sprites()).def(sprite_index);
        double l, r, t, b;
        if (image_angle == 0) {
            // A negative scale swaps the two ends, so min and max sort them: origin 10, width 40
            // and scale -1 give 10 and -30, a span from x - 30 to x + 10.
            double ax = -sd.xorigin * image_xscale, bx = (sd.width - sd.xorigin) * image_xscale;
            double ay = -sd.yorigin * image_yscale, by = (sd.height - sd.yorigin) * image_yscale;
            l = x + std::min(ax, bx), r = x + std::max(ax, bx), t = y + std::min(ay, by), b = y + std::max(ay, by);
        } else {
            // A square around the origin that holds the sprite at every angle. It may keep one
            // that is just out of view, but does not drop one that shows.
            double reach = turned_reach(sd, image_xscale, image_yscale);
            l = x - reach, r = x + reach, t = y - reach, b = y + reach;
        }
        // Strict comparisons, so a sprite that only touches the edge is still drawn.
        if (r < g_cull.left || l > g_cull.right || b < g_cull.top || t > g_cull.bottom) return;
    }
    // A frame counter summed from fractions shows the whole frame it stands on within tolerance.
    double frame = is_whole(image_index) ? std::round(image_index) : image_index;
    d.sprite(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

}  // namespace rt
