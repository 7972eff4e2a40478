// The first layers of a modal panel's drawing: the room dimmed behind it, then
// the panel itself. The dialog box and the consent panel draw this way.
#pragma once

#include "runtime/runtime.h"

// A black rectangle over the whole room at `dim`, then the panel's sprite at `scale`
// and the panel's own opacity. Leaves the drawing alpha at 1.
void draw_modal_backdrop(const rt::Instance& panel, double dim, double scale);
