#include "core/falling_brick.h"

#include "core/player.h"

namespace {
// The strip above the brick's origin that the hero's box must touch.
constexpr double k_strip_left = 32, k_strip_right = 64, k_strip_top = -16;
constexpr double k_gravity = 0.1;
constexpr int k_air_jumps = 2;
}  // namespace

void falling_brick::on_step() {
    player* hero = rt::collision_rectangle<player>(x + k_strip_left, y + k_strip_top, x + k_strip_right, y);
    if (!hero) return;
    gravity = k_gravity;  // stays once given
    hero->jumps_used = k_air_jumps;
}
