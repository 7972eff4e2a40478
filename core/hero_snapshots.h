// Position snapshots of the hero, one record per frame: what the developer's
// recorder writes ("recording.json") and a hint's ghost replays. A file is one
// line of JSON: {"root":[{"x":..,"y":..,"xscale":..,"yscale":..,"sprite":..,"image":..},...]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HeroSnapshot {
    double x = 0, y = 0;            // room pixels
    double xscale = 1, yscale = 1;  // negative xscale: facing left
    double sprite = 0;              // the body sprite's game number: the pose
    double image = 0;               // frame index within that sprite
};

using HeroSnapshots = std::vector<HeroSnapshot>;

inline constexpr const char* k_recording_file = "recording.json";

// The records of a snapshot file's text. Nothing when the text is not JSON or holds no
// "root" list; a record that lacks a member or holds a non-number is left out.
std::optional<HeroSnapshots> read_hero_snapshots(std::string_view text);
// The one-line text of a snapshot file holding these records.
std::string write_hero_snapshots(const HeroSnapshots& records);
