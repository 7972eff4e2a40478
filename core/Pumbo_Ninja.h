// Pumbo_Ninja: the level set-up object, one in every tutorial and level room.
// Its creation opens the level in one go: the fade-in, the level controller,
// the background clouds (tutorials and worlds 1 to 3), the looped level music
// and the master gain from the saved mute setting. It does nothing afterwards.
#pragma once

#include "runtime/runtime.h"

class Pumbo_Ninja final : public rt::Instance {
public:
    int song = -1;  // the track to loop (-1 in a room that is no level)
    double mute = 0;  // "mute": 1 sound off

    void on_create() override;
    void on_draw() override {}
};

// How many clouds a level room of that width gets (0 in worlds 4 to 6 and outside the levels).
int level_cloud_count(int room_number, double room_width);
