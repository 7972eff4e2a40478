// The creation code of the tutorial and level rooms, run after the room's
// placed instances (and the controller the set-up object made) exist. The
// hint numbers of the trigger boxes are the boxes' own room-data fields.
#pragma once

// Marks the room as drawn in HD and the controller as in play (neither is read).
void level_room_code();
