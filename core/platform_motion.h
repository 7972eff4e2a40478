// The motion the moving platforms and the saws share.
#pragma once

#include "runtime/runtime.h"

// One step of a platform or saw: reverse each axis at a solid ahead (when
// `turn_at_solids`) and then at a turnaround marker ahead, then move.
void platform_step(rt::Instance& self, double& xmov, double& ymov, bool turn_at_solids);
