/*
 * Plays a throw as a change of sprite: the alarm goes to throw_timer, and on_step watches the
 * throw art, releasing at frame 3 and returning to idle at frame 5.
 */
#include "enemies/miner.h"

#include "enemies/dinamite.h"

namespace {
constexpr int k_first_throw_min = 100;
constexpr int k_first_throw_spread = 200;
constexpr int k_throw_every = 200;
constexpr double k_release_frame = 3;
constexpr double k_last_frame = 5;
constexpr double k_stick_dx = 36;
constexpr double k_stick_dy = -67;
}  // namespace

void miner::on_create() {
    start("spr_miner_throw", "spr_miner_idle",
          k_first_throw_min + static_cast<int>(rt::irandom(k_first_throw_spread)));
}

void miner::on_alarm(int n) {
    if (n == k_throw_alarm) throw_timer(k_throw_every);
}

void miner::on_step() {
    const bool throwing = sprite_index == spr_throw;
    // The offset is mirrored by dir: at x 200 the stick starts at 236 facing right, 164 facing
    // left.
    if (throwing && rt::eq(image_index, k_release_frame)) rt::create<dinamite>(x + k_stick_dx * dir, y + k_stick_dy);
    if (throwing && rt::eq(image_index, k_last_frame)) {
        image_index = 0;
        sprite_index = spr_idle;
    }
    face_and_die<miner, miner_death>();
}
