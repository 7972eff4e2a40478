// Sprite table: every sprite of "sprites.json", looked up by name or by the
// game's sprite number (hero layers 1-97, 11 the empty layer; walker art 98-198).
// A sprite's runtime index is its position in the file's "sprites" array, so a
// backend that reads the same file finds its atlas rects by the same index.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/assets.h"

namespace rt {

// floor(frame) modulo frames, always in 0..frames-1 (0 for a non-finite frame or frames < 1).
int wrap_frame(double frame, int frames);

class Sprites {
public:
    static constexpr int none = -1;         // "no sprite": draws nothing
    static constexpr int placeholder = -2;  // a missing sprite: draws a magenta box

    Sprites();
    // Replaces the table with the sprites of a "sprites.json" text; false (table unchanged) on bad data.
    [[nodiscard]] bool load(std::string_view json_text, std::string* error = nullptr);
    // Appends one sprite and returns its index (tests, generated art).
    int add(SpriteDef def);
    // Where "sprite not found" messages go (default: stderr). Each missing name or number logs once.
    void set_log(std::function<void(const std::string&)> sink);

    // Index of a sprite by name, or `placeholder` (logged once) when there is none.
    int index(std::string_view name);
    // Index of a sprite by the game's sprite number, or `placeholder` (logged once).
    int index_of_number(int number);
    // Index by name or -1, without logging (for "does this art exist" questions).
    int find(std::string_view name) const;
    // Index by the game's sprite number or -1, without logging.
    int find_number(int number) const;

    // The atlas page files of the loaded table, in page order (AtlasRect::page).
    const std::vector<std::string>& pages() const { return m_pages; }
    // Number of loaded sprites (indices 0..count()-1).
    int count() const;
    // True for an index that draws as the magenta box (placeholder or out of range, except `none`).
    bool is_placeholder(int index) const;
    // The definition of a sprite; the placeholder's (32x32, centred origin) for `placeholder` or a bad index.
    const SpriteDef& def(int index) const;
    // Width, height, origin and frame count of a sprite (placeholder values for a bad index).
    int width(int index) const;
    int height(int index) const;
    double xorigin(int index) const;
    double yorigin(int index) const;
    int frames(int index) const;
    // The drawn frame for a real frame index: floor(frame) modulo the sprite's frame count.
    int frame_of(int index, double frame) const;
    // Logs "sprite index N out of range" once per index (Draw calls it for a bad index).
    void report_bad_index(int index);

private:
    void log_once(const std::string& key, const std::string& message);

    std::vector<SpriteDef> m_defs;
    std::vector<std::string> m_pages;
    SpriteDef m_placeholder;
    std::map<std::string, int, std::less<>> m_by_name;
    std::unordered_map<int, int> m_by_number;
    std::unordered_set<std::string> m_logged;
    std::function<void(const std::string&)> m_log;
};

}  // namespace rt
