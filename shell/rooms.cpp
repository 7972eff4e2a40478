/*
 * Converts between room numbers, names, tiles, levels and worlds by plain arithmetic on the
 * numbers in rooms.h. Tutorials, world levels and world menus each occupy one unbroken run of
 * numbers, so a fixed offset turns an index into a room and back. Functions returning an optional
 * give nothing for input outside their range; those returning a plain int calculate without a
 * check. No state is kept, so calls may come in any order.
 */
#include "shell/rooms.h"

#include <array>
#include <cmath>

namespace {

// The position is the room number, so order matters: entry 19 must be hd_level. Too few names
// would still compile, leaving empty ones at the end.
constexpr std::array<std::string_view, room::count> k_room_names{
    "rm_press", "rom_init", "menu", "rm_flip", "rm_settings", "rm_shop", "rm_iap", "level_select",
    "world1_menu", "world2_menu", "world3_menu", "world4_menu", "world5_menu", "world6_menu",
    "hd_tutorial", "hd_tutorial2", "hd_tutorial3", "hd_tutorial4", "hd_tutorial5",
    "hd_level", "hd_level2", "hd_level3", "hd_level4", "hd_level5", "hd_level6", "hd_level7",
    "hd_level8", "hd_level9", "hd_level10", "hd_level11", "hd_level12", "hd_level13",
    "hd_level14", "hd_level15", "hd_level16", "hd_level17", "hd_level18", "hd_level19",
    "hd_level20", "hd_level21", "hd_level22", "hd_level23", "hd_level24", "hd_level25",
    "hd_level26", "hd_level27", "hd_level28", "hd_level29", "hd_level30",
};

bool in(int value, int lo, int hi) { return value >= lo && value <= hi; }

}  // namespace

std::optional<std::string_view> room_name(int number) {
    if (!in(number, 0, room::count - 1)) return std::nullopt;
    return k_room_names[static_cast<size_t>(number)];
}

std::optional<int> room_number(std::string_view name) {
    for (int i = 0; i < room::count; ++i)
        if (k_room_names[static_cast<size_t>(i)] == name) return i;
    return std::nullopt;
}

std::optional<int> tutorial_room(int t) {
    if (!in(t, 1, k_tutorial_count)) return std::nullopt;
    return 13 + t;
}

std::optional<int> world_level_room(int n) {
    if (!in(n, 1, k_world_level_count)) return std::nullopt;
    return 18 + n;
}

std::optional<int> tile_room(int tile) {
    if (!in(tile, 1, k_tile_count)) return std::nullopt;
    return 13 + tile;
}

std::optional<int> room_tile(int room_number) {
    if (!is_level_room(room_number)) return std::nullopt;
    return room_number - 13;
}

std::optional<int> room_tutorial(int room_number) {
    if (!in(room_number, room::hd_tutorial, room::hd_tutorial5)) return std::nullopt;
    return room_number - 13;
}

std::optional<int> room_world_level(int room_number) {
    if (!in(room_number, room::hd_level, room::hd_level30)) return std::nullopt;
    return room_number - 18;
}

int world_level_tile(int n) { return k_tutorial_count + n; }

// The cast keeps the fraction for ceil to round up: 5 / 5.0 gives world 1, 6 / 5.0 = 1.2 gives
// world 2. Integer division would put level 6 in world 1.
int level_world(int n) { return static_cast<int>(std::ceil(n / static_cast<double>(k_levels_per_world))); }

int level_in_world(int n) { return n - k_levels_per_world * (level_world(n) - 1); }

std::optional<int> world_menu_room(int w) {
    if (!in(w, 1, k_world_count)) return std::nullopt;
    return 7 + w;
}

std::optional<int> menu_room_world(int room_number) {
    if (!in(room_number, room::world1_menu, room::world1_menu + k_world_count - 1)) return std::nullopt;
    return room_number - room::world1_menu + 1;
}

int world_first_level(int w) { return k_levels_per_world * w - 4; }

std::optional<int> world_first_room(int w) {
    if (!in(w, 1, k_world_count)) return std::nullopt;
    return 14 + k_levels_per_world * w;
}

std::optional<int> classic_level_room(int k) { return world_level_room(k); }

std::optional<int> classic_resume_room(int k) {
    if (!in(k, 1, k_world_level_count)) return std::nullopt;
    int w = level_world(k);
    // Level 6 is the first of world 2 and resumes at menu room 9; level 7 goes straight to room
    // 25. The check above keeps w in 1..6, so world_menu_room has a result here.
    if (k == world_first_level(w)) return world_menu_room(w);
    return 18 + k;
}

std::optional<int> next_level_room(int room_number) {
    if (in(room_number, room::hd_tutorial, room::hd_tutorial4)) return room_number + 1;
    if (room_number == room::hd_tutorial5) return room::menu;
    // Stops one short of level 30, since 48 + 1 is no room; tutorial 5 is likewise handled apart,
    // because 18 + 1 would run on into hd_level.
    if (in(room_number, room::hd_level, room::hd_level30 - 1)) return room_number + 1;
    if (room_number == room::hd_level30) return room::level_select;
    return std::nullopt;
}

int developer_jump_room(int r) { return 15 + r; }

bool is_level_room(int room_number) { return in(room_number, room::hd_tutorial, room::hd_level30); }
