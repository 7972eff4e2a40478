// The saws' motion, spin and kills.
#include "core/saw.h"

#include "core/platform_motion.h"
#include "core/npc.h"
#include "core/player.h"

namespace {

constexpr double k_spin = 5;  // degrees a step, counterclockwise

// The spin and the alternating mask (spr_saw <-> spr_saw2), one step.
void spin(rt::Instance& self) {
    self.image_angle += k_spin;
    const int a = rt::sprite("spr_saw"), b = rt::sprite("spr_saw2");
    // The mask starts as the own sprite (spr_saw).
    const int mask = self.mask_index < 0 ? self.sprite_index : self.mask_index;
    if (mask == a) self.mask_index = b;
    else if (mask == b) self.mask_index = a;
}

}  // namespace

void saw::collisions(rt::Collisions& c) {
    c.add(&saw::on_player);
    c.add(&saw::on_npc);
}

void saw::on_step() {
    platform_step(*this, xmov, ymov, false);
    spin(*this);
}

void saw::on_player(player& hero) { hero.death = 1; }

void saw::on_npc(npc& enemy) { enemy.death = 1; }
