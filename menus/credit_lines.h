// The music credits the settings screen shows: who made the worlds' music,
// the track of each world, the album and where it is to be had. These are
// settings of the release; the texts are English only (not from the text table).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/rooms.h"

inline constexpr std::string_view k_music_composer = "the Super Brixo team";
inline constexpr std::string_view k_music_album = "Super Brixo Soundtrack";
inline constexpr std::string_view k_music_site = "superbrixo.com";
// The track of world 1..6, named after the world's scenery.
inline constexpr std::array<std::string_view, k_world_count> k_world_tracks = {
    "Meadow Hop", "Jungle Drums", "Desert Drift", "Snowy Peaks", "Stone Age Stomp", "Cave Echoes",
};

// The credit line of world `world` (1..6): the composer and track, a line break, the album and the site.
std::string credit_line(int world);
