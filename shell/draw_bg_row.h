// A background strip: one sprite repeated to the right across the room.
// Nothing in the game draws with it.
#pragma once

// The row's counters, kept by the caller as the script kept them in the
// calling instance: after a call `k` is the number of copies drawn and `w`
// the sprite width they stand apart.
struct BgRow {
    int k = 0;
    double w = 0;
};

// Draws `sprite` (a runtime index) at (x + k * w, y) for k = 0, 1, 2 ... while
// k * w is at most the room width; w is the sprite's width. A sprite without
// width draws once (it would never cross the room).
void draw_bg_row(BgRow& self, int sprite, double x, double y);
