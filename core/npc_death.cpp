// The enemy corpse: a hop, a fall, and removal below the view or the room.
#include "core/npc_death.h"

#include "shell/sounds.h"

namespace {
constexpr double k_gravity = 0.2;
constexpr double k_hop = -3;
constexpr double k_anim = 0.3;
constexpr double k_held_frame = 2;
constexpr double k_gone_below = 50;   // px under the view's or the room's bottom

// Bottom edge of view 0 (the whole room when views are off).
double view_bottom() {
    const rt::View& v = rt::view();
    return v.enabled ? v.y + v.height : rt::room_height();
}
}  // namespace

void npc_death::on_create() {
    gravity = k_gravity;
    vspeed = k_hop;
    play_sound("sfx_death");
    image_speed = k_anim;
}

void npc_death::on_step() {
    // Never while it still rises, even below the room.
    if (vspeed <= 0) return;
    if (y > view_bottom() + k_gone_below || y > rt::room_height() + k_gone_below) destroy();
}

void npc_death::on_animation_end() {
    image_speed = 0;
    image_index = k_held_frame;
}
