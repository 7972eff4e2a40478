// The game's sound effects: each plays once, at the game's standard priority
// (10) unless the caller names another. When voices run out the lowest
// priority gives way first (runtime/audio.h).
#pragma once

#include <string_view>

// Play the sound effect `name` once at the standard priority.
void play_sound(std::string_view name);
// Play the sound effect `name` once at `priority`.
void play_sound(std::string_view name, int priority);
