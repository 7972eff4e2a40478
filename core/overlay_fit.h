// The screen-overlay layer of a level: the touch controls and the pause button
// place themselves in it by view coordinates.
#pragma once

#include "runtime/runtime.h"

// Sizes the screen overlay to the level view, so overlay coordinates equal view
// coordinates; returns the view's place and size.
rt::RoomArea fit_overlay_to_view();
// True when touch point `point` went down this step strictly inside the overlay
// box (left, top, width, height), taken into the room by the view's top-left corner.
bool touch_pressed_in_overlay_box(int point, double left, double top, double width, double height);
