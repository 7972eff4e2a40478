/*
 * Simulates particles in slots addressed by integer handles, which are plain vector indexes.
 * Destroying a type or system only marks its slot dead, so a handle is not reused until clear()
 * empties everything. burst() rolls a particle's starting values from its type, step() ages and
 * moves it, and draw() turns it into draw commands. Particles store just the type's handle, so
 * later edits to a type also affect those already flying. step() and draw() index the types
 * unchecked, which holds because destroying a type removes its particles.
 */
#include "runtime/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "runtime/check.h"

namespace rt {

namespace {

constexpr double k_wiggle_period = 20;   // steps for one wiggle cycle
constexpr double k_shape_radius = 4;     // px, a sprite-less particle at size 1
constexpr double k_deg = std::numbers::pi / 180.0;

// Swings between -1 and 1: with phase 0 it peaks at age 5 and is back near 0 at age 10. The period
// is a double, so the division keeps its fraction.
double wiggle_of(const Particle& p) {
    return std::sin(2 * std::numbers::pi * (p.wiggle_phase + p.age / k_wiggle_period));
}

}  // namespace

Particles::Particles(Sprites& sprites, std::function<double()> random)
    : m_sprites(sprites), m_random(std::move(random)) {}

double Particles::rand_range(double lo, double hi) {
    double r = m_random ? m_random() : 0.0;
    // Written as a negated compare so that NaN is caught as well.
    if (!(r >= 0) || r >= 1) r = 0;  // a broken source must not throw particles anywhere
    return lo + r * (hi - lo);
}

// ---- Types ----

int Particles::type_create() {
    // Growing the vector can move the types, so a reference obtained from type() must not be used
    // after this call.
    m_types.push_back({true, ParticleType{}});
    return static_cast<int>(m_types.size()) - 1;
}

ParticleType& Particles::type(int handle) {
    if (!type_exists(handle)) {
        const std::string message =
            "particle type " + std::to_string(handle) + " does not exist (never made or destroyed)";
        RT_CHECK(false, message.c_str());
    }
    return m_types[static_cast<size_t>(handle)].t;
}

bool Particles::type_exists(int handle) const {
    return handle >= 0 && handle < static_cast<int>(m_types.size()) && m_types[static_cast<size_t>(handle)].live;
}

void Particles::type_destroy(int handle) {
    if (!type_exists(handle)) return;
    m_types[static_cast<size_t>(handle)].live = false;
    for (auto& s : m_systems)
        std::erase_if(s.parts, [&](const Particle& p) { return p.type == handle; });
}

// ---- Systems ----

int Particles::system_create(double depth) {
    // The new handle goes on the end of the live list, which keeps that list in creation order.
    m_systems.push_back({true, depth, {}});
    int handle = static_cast<int>(m_systems.size()) - 1;
    m_live_systems.push_back(handle);
    return handle;
}

bool Particles::system_exists(int handle) const {
    return handle >= 0 && handle < static_cast<int>(m_systems.size()) &&
           m_systems[static_cast<size_t>(handle)].live;
}

void Particles::system_destroy(int handle) {
    if (!system_exists(handle)) return;
    System& s = m_systems[static_cast<size_t>(handle)];
    s.live = false;
    s.parts = {};
    // The slot itself stays, so the handles of other systems keep their meaning; step() no longer
    // visits this one.
    std::erase(m_live_systems, handle);
}

void Particles::system_clear(int handle) {
    if (system_exists(handle)) m_systems[static_cast<size_t>(handle)].parts.clear();
}

double Particles::depth(int handle) const {
    return system_exists(handle) ? m_systems[static_cast<size_t>(handle)].depth : 0;
}

void Particles::set_depth(int handle, double depth) {
    if (system_exists(handle)) m_systems[static_cast<size_t>(handle)].depth = depth;
}

const std::vector<int>& Particles::systems() const { return m_live_systems; }

// Handles start again at 0 afterwards, so one kept from before may name a different type or
// system.
void Particles::clear() {
    m_systems.clear();
    m_live_systems.clear();
    m_types.clear();
}

// ---- Particles ----

void Particles::burst(int system, int type, double x, double y, int count) {
    if (!system_exists(system) || !type_exists(type) || count <= 0) return;
    const ParticleType& t = m_types[static_cast<size_t>(type)].t;
    auto& parts = m_systems[static_cast<size_t>(system)].parts;
    parts.reserve(parts.size() + static_cast<size_t>(count));
    int frames = t.sprite == Sprites::none ? 1 : m_sprites.frames(t.sprite);
    int life_lo = std::min(t.life_min, t.life_max), life_hi = std::max(t.life_min, t.life_max);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.type = type;
        p.x = x;
        p.y = y;
        // Each rand_range call takes the next number from the source, so reordering these lines
        // changes the particles a given seed produces.
        p.speed = std::max(0.0, rand_range(t.speed_min, t.speed_max));
        p.direction = rand_range(t.dir_min, t.dir_max);
        p.size = std::max(0.0, rand_range(t.size_min, t.size_max));
        p.orientation = rand_range(t.orient_min, t.orient_max);
        // With 8 frames this gives 0..7, as the draw stays below 8.
        p.frame = t.random_frame ? std::floor(rand_range(0, frames)) : 0;
        // For lives of 5 to 8 the range is 4 wide, so the floor adds 0..3. A life is at least 1
        // because advance_frame() and draw() divide by it.
        p.life = std::max(1, life_lo + static_cast<int>(std::floor(rand_range(0, life_hi - life_lo + 1))));
        p.life = std::min(p.life, life_hi < 1 ? 1 : life_hi);
        p.wiggle_phase = rand_range(0, 1);
        parts.push_back(p);
    }
}

void Particles::step() {
    // Gravity's pull a step is the same for every particle of a type.
    int pull_type = -1;
    double pull_x = 0, pull_y = 0;
    for (int handle : m_live_systems) {
        auto& parts = m_systems[static_cast<size_t>(handle)].parts;
        for (auto& p : parts) {
            ++p.age;
            // An expired particle is not moved; it waits for the erase below. With life 1 it goes
            // in its first step.
            if (p.age >= p.life) continue;
            const ParticleType& t = m_types[static_cast<size_t>(p.type)].t;
            // Own changes first, then gravity joins the motion, then the move.
            p.speed = std::max(0.0, p.speed + t.speed_incr);
            p.direction += t.dir_incr;
            p.size = std::max(0.0, p.size + t.size_incr);
            p.orientation += t.orient_incr;
            const bool wiggles = t.speed_wiggle != 0 || t.dir_wiggle != 0;
            if (t.gravity != 0) {
                if (p.type != pull_type) {
                    pull_type = p.type;
                    pull_x = t.gravity * std::cos(t.gravity_dir * k_deg);
                    pull_y = t.gravity * std::sin(t.gravity_dir * k_deg);
                }
                // Gravity is added as a vector and the sum turned back into speed and direction.
                // Speed 3 to the right with gravity 1 at 270 gives (3, 1) on screen: speed about
                // 3.16, direction about -18.4.
                double vx = p.speed * std::cos(p.direction * k_deg) + pull_x;
                double vy = -p.speed * std::sin(p.direction * k_deg) - pull_y;
                p.speed = std::hypot(vx, vy);
                // A particle at rest has no meaningful angle, so it keeps its last direction.
                if (p.speed > 1e-12) p.direction = std::atan2(-vy, vx) / k_deg;
                // Without a wiggle the move is that velocity: no second sine and cosine.
                if (!wiggles) {
                    p.x += vx;
                    p.y += vy;
                    // Needed here because the continue skips the call at the end of the loop.
                    advance_frame(p, t);
                    continue;
                }
            }
            // No sine for a wiggle of nothing.
            double w = wiggles ? wiggle_of(p) : 0;
            // The wiggle shapes this move only and is not stored in p.speed or p.direction, so it
            // does not build up over the steps.
            double speed = std::max(0.0, p.speed + t.speed_wiggle * w);
            double dir = (p.direction + t.dir_wiggle * w) * k_deg;
            p.x += speed * std::cos(dir);
            p.y -= speed * std::sin(dir);
            advance_frame(p, t);
        }
        // Erased after the loop, since removing inside it would upset the iteration; the survivors
        // keep their order.
        std::erase_if(parts, [](const Particle& p) { return p.age >= p.life; });
    }
}

void Particles::advance_frame(Particle& p, const ParticleType& t) const {
    if (t.stretch) {
        int frames = t.sprite == Sprites::none ? 1 : m_sprites.frames(t.sprite);
        // 8 frames over a life of 40 add 0.2 a step; the cast prevents an integer division that
        // would give 0.
        p.frame += static_cast<double>(frames) / p.life;
    } else if (t.animate) {
        p.frame += 1;
    }
}

void Particles::draw(int system, Draw& draw) const {
    if (!system_exists(system)) return;
    for (const auto& p : m_systems[static_cast<size_t>(system)].parts) {
        const ParticleType& t = m_types[static_cast<size_t>(p.type)].t;
        // Size and orientation wiggles exist only in the drawing and leave the particle unchanged.
        double w = t.size_wiggle != 0 || t.orient_wiggle != 0 ? wiggle_of(p) : 0;
        double size = std::max(0.0, p.size + t.size_wiggle * w);
        double angle = p.orientation + t.orient_wiggle * w + (t.orient_relative ? p.direction : 0);
        // After a step survivors have an age below their life, so a life of 100 reaches at most
        // 99/100 of the way to alpha_end.
        double alpha = t.alpha_start + (t.alpha_end - t.alpha_start) * (static_cast<double>(p.age) / p.life);
        if (t.sprite == Sprites::none) {
            // The circle takes its colour and alpha from the draw state, which is put back
            // afterwards so that later drawing is unaffected.
            DrawState saved = draw.state();
            draw.set_colour(t.colour);
            draw.set_alpha(alpha);
            draw.circle(p.x, p.y, k_shape_radius * size);
            draw.set_state(saved);
        } else {
            draw.sprite(t.sprite, p.frame, p.x, p.y, t.xscale * size, t.yscale * size, angle, t.colour, alpha);
        }
    }
}

const std::vector<Particle>& Particles::particles(int system) const {
    // A static, so the reference returned for a bad handle stays valid.
    static const std::vector<Particle> empty;
    return system_exists(system) ? m_systems[static_cast<size_t>(system)].parts : empty;
}

}  // namespace rt
