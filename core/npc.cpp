// The enemy base: reversal at turnaround markers.
#include "core/npc.h"

#include "core/turnaround.h"

namespace {
constexpr double k_probe_ahead = 8;   // px ahead of the origin, at foot level + 1
constexpr double k_turn_shift = 10;   // px moved away from the marker, no collision test
}  // namespace

void npc::on_begin_step() {
    if (grounded != 1) return;
    if (!rt::instance_position<turnaround>(x + k_probe_ahead * gotodir, y + 1)) return;
    gotodir = -gotodir;
    vsp = jumpsp;
    x += k_turn_shift * gotodir;
    motionspd = 0;
}
