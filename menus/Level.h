// Level: a level-select tile, one per level (1-5 the tutorials, 6-35 the world
// levels). It reads its level's state from the save file one step after its
// creation (the room gives its number right after the creation, so not before),
// shows itself open (frame 0, its number, a star badge under it) or locked
// (frame 1), and a release after a press on an open tile starts that level in
// free play. A locked tile refuses the pointer; the keyboard activation (user
// event 5, raised by the level select's navigator) offers to unlock it for
// coins. The first visit also converts an older save layout's progress.
// Room property: "level" (the tile number).
#pragma once

#include <optional>
#include <string>

#include "shell/ButtonScrollRight.h"

class SaveFile;

class Level final : public ButtonScrollRight {
public:
    int level = 0;                // tile number 1..35, from the room
    std::optional<int> rm;        // the room it starts; none before the first read and for tile 36
    std::string nivel;            // the tile's save key, handed to the unlock dialog
    double x0 = 0;                // x at creation
    double viewx = 0;             // the map's offset at creation and at every left press
    rt::Id badge = rt::noone;     // its Stars, once it is open
    static void fields(rt::Fields& f) { f.add("level", &Level::level); }

    static constexpr int k_keyboard_event = 5;
    static constexpr int k_open_frame = 0, k_locked_frame = 1;

    void on_create() override;
    void on_begin_step() override;
    void on_alarm(int n) override;
    void on_left_press() override;
    void on_left_release() override;
    void on_global_left_press() override;
    void on_global_left_release() override { pressed = false; }  // the focus stays: the navigator owns it
    void on_user(int n) override;
    void on_draw() override;

    bool open() const;

private:
    // Due one step after a first read. Not alarms: an alarm that a lower alarm's handler arms
    // runs out in the same step here, which would read before the other tiles have converted.
    bool m_second_read_due = false;
    bool m_conversion_done_due = false;

    void first_read();
    void show_state();  // reads the key and sets the frame and the badge
    void start_level();
};

// The level state stored under a tile's key, as the tile reads it: 0 locked, 1 open,
// 2-4 cleared with 1-3 stars. Tile 1 is open on a new save. A value that is not a
// whole number from 0 to 4 reads as the default (a save edited by hand).
int read_level_state(SaveFile& save, int tile);
// The stars a level state holds: 0 for a locked or uncleared level, else state - 1.
int level_state_stars(int state);
// The older save layout kept a cleared flag per level under "level 1".."level 25":
// tile `tile` (1..30) takes over the flag it reads (tiles 1-6 "level 1", tile L
// "level L-5"), clearing itself with three stars, opening the next tile and
// raising "current level". Nothing is lowered: a level the player has since
// cleared keeps its state, and the star wallet grows only by the stars gained.
void convert_old_progress(SaveFile& save, int tile);
