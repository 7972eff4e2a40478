// brokenblock: a piece of a burst brick. It flies by the speeds and gravity its
// creator gives it, through everything, holds its frame and goes 50 px under
// the room. `brokenblock2` is the same for the hard brick.
// Room data: none (only code creates it).
#pragma once

#include "runtime/runtime.h"

class brokenblock final : public rt::Instance {
public:
    void on_create() override { image_speed = 0; }
    void on_step() override;
};

// Bursts a block at its origin x, y into four pieces of kind T showing the frames of `sprite`.
template <class T> void burst_block(double x, double y, int sprite);

// ---- Templates ----

namespace brick_burst {
inline constexpr double k_rise_min = -15, k_rise_max = -6;   // px a step, upward
inline constexpr double k_gravity = 0.6;
inline constexpr double k_spread[4] = {-1.5, -0.5, 0.5, 1.5};
inline constexpr double k_gone_below = 50;                   // px under the room
}  // namespace brick_burst

template <class T> void burst_block(double x, double y, int sprite) {
    for (int k = 0; k < 4; ++k) {
        T* piece = rt::create<T>(x, y);
        piece->sprite_index = sprite;
        piece->image_index = k;
        piece->vspeed = rt::random_range(brick_burst::k_rise_min, brick_burst::k_rise_max);
        piece->gravity = brick_burst::k_gravity;
        piece->hspeed = brick_burst::k_spread[k];
    }
}
