/*
 * Moves a body on two separately tested axes, flipping the caller's own speeds so that a turn
 * lasts.
 */
#include "core/platform_motion.h"

#include "core/solid.h"
#include "core/turnaround.h"

void platform_step(rt::Instance& self, double& xmov, double& ymov, bool turn_at_solids) {
    const double x = self.x, y = self.y;
    if (turn_at_solids) {
        if (self.place_meeting<solid>(x + xmov, y)) xmov = -xmov;
        if (self.place_meeting<solid>(x, y + ymov)) ymov = -ymov;
    }
    // Probes with the speed the solid test left: 3 flipped to -3 looks at x - 3.
    if (self.place_meeting<turnaround>(x + xmov, y)) xmov = -xmov;
    if (self.place_meeting<turnaround>(x, y + ymov)) ymov = -ymov;
    self.x += xmov;
    self.y += ymov;
}
