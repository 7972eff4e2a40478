// The screen-overlay layer of a level: the touch controls and the pause button
// place themselves in it by view coordinates.
#pragma once

#include "runtime/runtime.h"

// Sizes the screen overlay to the level view, so overlay coordinates equal view
// coordinates; returns the view's place and size.
rt::RoomArea fit_overlay_to_view();
