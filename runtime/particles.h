// Particle systems and particle types (the level's confetti). A type describes
// how particles start and change; a system holds live particles, has a depth
// at which rtcore draws it, and loses all its particles when destroyed.
// Angles are degrees, 0 to the right, 90 up (y grows downward on screen).
// Wiggle is a per-particle sine oscillation of that amplitude on top of the value.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/draw.h"
#include "runtime/sprites.h"

namespace rt {

struct ParticleType {
    int sprite = Sprites::none;   // none: a small filled circle in the type's colour
    bool animate = false;         // advance one frame a step
    bool stretch = false;         // animate across the life instead (all frames once)
    bool random_frame = false;    // start at a random frame
    double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
    double xscale = 1, yscale = 1;
    double speed_min = 0, speed_max = 0, speed_incr = 0, speed_wiggle = 0;  // px a step; never below 0
    double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
    double gravity = 0, gravity_dir = 270;  // px a step a step, added to the motion
    double orient_min = 0, orient_max = 0, orient_incr = 0, orient_wiggle = 0;
    bool orient_relative = false;  // add the direction of motion to the orientation
    uint32_t colour = 0xFFFFFF;
    double alpha_start = 1, alpha_end = 1;  // linear over the life
    int life_min = 100, life_max = 100;     // steps, whole numbers inclusive
};

struct Particle {
    int type = -1;
    double x = 0, y = 0;
    double speed = 0, direction = 0, size = 1, orientation = 0;
    double frame = 0;
    int age = 0, life = 1;
    double wiggle_phase = 0;  // 0..1, this particle's offset in the wiggle cycle
};

class Particles {
public:
    // `random` returns a uniform double in [0,1) (the runtime's seedable generator).
    Particles(Sprites& sprites, std::function<double()> random);

    // ---- Types ----
    // Makes a type with the defaults of ParticleType and returns its handle.
    int type_create();
    // The settings of a type, to fill in after type_create (a handle that is not live stops the program).
    ParticleType& type(int handle);
    // True while the type exists.
    bool type_exists(int handle) const;
    // Removes a type; its particles already flying are removed too.
    void type_destroy(int handle);

    // ---- Systems ----
    // Makes a system drawn at `depth` and returns its handle.
    int system_create(double depth);
    // True while the system exists.
    bool system_exists(int handle) const;
    // Removes a system and every particle in it (a bad handle is ignored).
    void system_destroy(int handle);
    // Removes every particle of a system, keeping it.
    void system_clear(int handle);
    // Depth of a system (larger is further behind).
    double depth(int handle) const;
    void set_depth(int handle, double depth);
    // Live system handles in creation order (for rtcore's depth sort).
    const std::vector<int>& systems() const;
    // Removes every system and type.
    void clear();

    // ---- Particles ----
    // Emits `count` particles of `type` at x,y into `system` (ignored for a bad handle).
    void burst(int system, int type, double x, double y, int count);
    // Advances every particle of every system by one step and removes those whose life is over.
    void step();
    // Appends the system's particles, oldest first, to the frame's draw commands.
    void draw(int system, Draw& draw) const;
    // The live particles of a system (empty for a bad handle).
    const std::vector<Particle>& particles(int system) const;

private:
    struct System { bool live = false; double depth = 0; std::vector<Particle> parts; };
    struct TypeSlot { bool live = false; ParticleType t; };
    double rand_range(double lo, double hi);
    // The frame a particle shows next (stretched over its life, or one a step).
    void advance_frame(Particle& p, const ParticleType& t) const;

    Sprites& m_sprites;
    std::function<double()> m_random;
    std::vector<TypeSlot> m_types;
    std::vector<System> m_systems;
    std::vector<int> m_live_systems;
};

}  // namespace rt
