// ScrollRight: the level map's scroller. The map's offset is view 1's x: 0 at
// rest with the tiles as placed, negative as the map slides left to show later
// columns; view 0 stays still and every member of the ParentScrollRight family
// (the tiles and their badges) is moved by each change of the offset. At its
// creation it slides the map so that the column of "current level" is in
// view; the pointer drags it (anywhere on the screen) and a flick coasts on,
// one pixel a step slower each step. It also draws the trail that joins the
// tiles, so the map's look slides with them.
// Place it after the tiles: its creation moves them.
#pragma once

#include "runtime/runtime.h"

class ScrollRight final : public rt::Instance {
public:
    bool scroll = false;     // a drag is in progress
    double prevx = 0;        // the pointer's raw x at the drag's previous step; 0 when idle
    int momentum = 0;        // coasting speed, px a step
    bool scrolldir = false;  // coasting toward a larger offset (true) or a smaller one
    bool usemomentum = true; // coasting on; nothing turns it off
    int level = 1;           // "current level" as read at creation

    static constexpr int k_recentre_event = 0;

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
};

// Columns of the map: tile 2c + 1 above tile 2c + 2 in column c, 200 px apart.
inline constexpr double k_map_column_width = 200;
inline constexpr int k_map_columns = 18;
// The drag and the coasting keep the offset from -2800 (14 columns) to 0: view 1
// is as wide as the room, so the room's width less view 1's is 0, the rest position.
inline constexpr double k_map_left_bound = -2800;
inline constexpr double k_map_right_bound = 0;

// The map's offset now (view 1's x).
double level_map_offset();
// Slides the map by dx: every tile and badge moves by dx and so does the offset.
void slide_level_map(double dx);
// The shift that brings "current level" c into view when the screen opens: the column
// of level c comes to where column 2 lies at rest (0 for c 1..6, -2800 from c 33),
// 0 for a value that names no tile.
double level_map_start_shift(double current_level);
