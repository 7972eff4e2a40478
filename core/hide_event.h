// The hide event: raised when the visible play of a level ends (the goal's flag
// is up, or 60 steps after the hero's death) on every touch control, then the
// pause button, then the level controller; each fades out for the rest of the room.
#pragma once

inline constexpr int k_hide_event = 15;  // user event number

// Raises the hide event on all of them, in that order.
void hide_level_play();
