// The room code of the rooms that teach with hints (the tutorials, hd_level,
// hd_level21 and hd_level22). The hints themselves are room data.
#pragma once

// Marks the room as one of the hint rooms (values nothing reads).
void hint_room_code();
