// The pixel moves and pose frames that the hero, the pet and the walking
// enemies share: closing up to a wall, a ceiling or a floor one pixel at a
// time, and the frame of a three-frame airborne art.
#pragma once

#include "runtime/runtime.h"

// Moves `self` by (dx, dy), each -1, 0 or 1, one pixel at a time while its box
// one pixel further meets no T, at most `limit` whole pixels.
template <class T> void creep(rt::Instance& self, int dx, int dy, double limit) {
    for (int i = 0; i + 1 <= limit && !self.place_meeting<T>(self.x + dx, self.y + dy); ++i) {
        self.x += dx;
        self.y += dy;
    }
}

// Frame of the airborne art: 0 rising, 2 falling faster than 2 px a step, 1 near the top.
inline double airborne_frame(double vsp) { return rt::lt(vsp, 0) ? 0 : (rt::gt(vsp, 2) ? 2 : 1); }

// Shows `sprite` from its first frame, unless it shows already.
inline void show_art(rt::Instance& self, int sprite) {
    if (self.sprite_index == sprite) return;
    self.sprite_index = sprite;
    self.image_index = 0;
}
