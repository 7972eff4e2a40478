// The game's seedable random generator. Tests fix the seed; randomize()
// reseeds from the clock as the game asks. Free functions use the generator of
// the current Runtime (runtime/runtime.h).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace rt {

class Random {
public:
    explicit Random(uint64_t seed = 1) { set_seed(seed); }
    // Restart the sequence from a seed.
    void set_seed(uint64_t seed);
    uint64_t seed() const { return m_seed; }
    // Uniform real in [0, 1).
    double next();
    // Uniform real in [0, n).
    double real(double n) { return next() * n; }
    // Whole number 0..n inclusive (n rounded down; negative n gives n..0).
    double whole(double n);

private:
    uint64_t m_seed = 1;
    uint64_t m_state = 0;
};

// Whole number 0..n inclusive.
double irandom(double n);
// Whole number a..b inclusive (either order).
double irandom_range(double a, double b);
// Real in [0, n).
double random(double n);
// Real in [a, b).
double random_range(double a, double b);
// One of the values, equally likely.
double choose(std::initializer_list<double> values);
// Reseed from the clock (the backend's now_ms).
void randomize();
// Fix the seed (tests, replays).
void random_set_seed(uint64_t seed);

}  // namespace rt
