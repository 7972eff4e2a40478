// The bees' shared attack: one bee's timer pulls every bee into it, and the
// first attack to end brings them all back, so the bees stay in step.
#include "enemies/bee.h"

#include "enemies/spike.h"

namespace {
constexpr double k_attack_anim = 0.3;
constexpr double k_spike_dx = -40;  // always to the left, whatever the bee's facing
constexpr double k_spike_dy = -20;
}  // namespace

void bee::on_create() {
    walker::on_create();
    alarm[k_attack_alarm] = k_attack_every;
}

void bee::on_alarm(int n) {
    if (n != k_attack_alarm) return;
    alarm[k_attack_alarm] = k_attack_every;
    rt::each<bee>([](bee& b) { b.change_to<bee_attack>(); });
}

void bee_attack::on_create() {
    image_speed = k_attack_anim;
    image_index = 0;
    rt::create<spike>(x + k_spike_dx, y + k_spike_dy);
}

void bee_attack::on_step() {
    if (death != 1) return;
    leave_corpse(*this, spritedead, CorpseScale::own);
    destroy();
}

void bee_attack::on_animation_end() {
    rt::each<bee_attack>([](bee_attack& b) { b.change_to<bee>(); });
}
