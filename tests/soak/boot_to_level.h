// The player's way from the boot room into a level with the keyboard, on a
// desktop: a key on the title, Enter on the consent panel and on every notice,
// then on the main menu either Levels and the first world level's tile, or
// Classic and its world menu's GO!. Where the game routes straight to a
// tutorial (a save with no progress), that tutorial is the level reached.
#pragma once

#include <string>
#include <vector>

struct GameRig;

enum class Way { levels, classic };

struct Trip {
    bool reached = false;
    std::vector<std::string> rooms;  // every room on the way, in order
    std::string path() const;
};

// Starts the game in its first room and goes on until a level room holds the
// hero, or `frame_limit` frames have passed.
Trip boot_to_level(GameRig& rig, Way way, int frame_limit);

// Some play in the level: running right, jumps and shots.
void play_a_little(GameRig& rig, int frames);
