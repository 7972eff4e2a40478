/*
 * Tiles one sprite rightwards across the room, leaving count and spacing in the caller's BgRow.
 */
#include "shell/draw_bg_row.h"

#include "runtime/runtime.h"

void draw_bg_row(BgRow& self, int sprite, double x, double y) {
    rt::Draw& d = rt::draw();
    self.w = rt::sprites().width(sprite);
    if (self.w <= 0) {
        d.sprite(sprite, 0, x, y);
        self.k = 1;
        return;
    }
    const double room_w = rt::room_width();
    // The bound is inclusive and ignores x: width 100 in a room of 300 gives four copies.
    for (self.k = 0; self.k * self.w <= room_w; ++self.k) d.sprite(sprite, 0, x + self.k * self.w, y);
}
