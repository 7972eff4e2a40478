// The game's 49 numbered rooms and the one numbering scheme that ties
// level-select tiles, save keys, rooms, classic levels and worlds together.
// Room changes by number go through these numbers; the runtime knows rooms by
// name, and the boot room (holding the display controller) has no number: it
// only comes first in the room order, right before rm_press.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace room {
inline constexpr int rm_press = 0;
inline constexpr int rom_init = 1;
inline constexpr int menu = 2;
inline constexpr int rm_flip = 3;
inline constexpr int rm_settings = 4;
inline constexpr int rm_shop = 5;
inline constexpr int rm_iap = 6;
inline constexpr int level_select = 7;
inline constexpr int world1_menu = 8;   // world w's menu is 7 + w
inline constexpr int hd_tutorial = 14;  // tutorial t is 13 + t
inline constexpr int hd_tutorial2 = 15;
inline constexpr int hd_tutorial3 = 16;
inline constexpr int hd_tutorial4 = 17;
inline constexpr int hd_tutorial5 = 18;
inline constexpr int hd_level = 19;     // world level n is 18 + n
inline constexpr int hd_level30 = 48;
inline constexpr int count = 49;
}  // namespace room

// The boot room: it holds the display controller and precedes rm_press.
inline constexpr std::string_view k_boot_room_name = "rm_boot";

inline constexpr int k_tutorial_count = 5;
inline constexpr int k_world_count = 6;
inline constexpr int k_levels_per_world = 5;
inline constexpr int k_world_level_count = 30;
inline constexpr int k_tile_count = 35;

// The name of room `number` (0..48), or nothing.
std::optional<std::string_view> room_name(int number);
// The number of the room called `name`, or nothing (the boot room has none).
std::optional<int> room_number(std::string_view name);

// Tutorial t (1..5): its room 13 + t.
std::optional<int> tutorial_room(int t);
// World level n (1..30, hd_level is 1): its room 18 + n.
std::optional<int> world_level_room(int n);
// Level-select tile L (1..35: 1-5 tutorials, 5 + n world level n): its room 13 + L; tile 36 has none.
std::optional<int> tile_room(int tile);
// The tile of a level room (14..48), or nothing.
std::optional<int> room_tile(int room_number);
// The tutorial (1..5) a room is, or nothing.
std::optional<int> room_tutorial(int room_number);
// The world level (1..30) a room is, or nothing.
std::optional<int> room_world_level(int room_number);
// The tile of world level n: 5 + n.
int world_level_tile(int n);
// World (1..6) of world level or classic level n (1..30): ceil(n / 5).
int level_world(int n);
// Level within its world, 1..5.
int level_in_world(int n);
// World w's menu room, 7 + w.
std::optional<int> world_menu_room(int w);
// The world (1..6) whose menu room `room_number` is, or nothing.
std::optional<int> menu_room_world(int room_number);
// The classic level that starts a run of world w: 5w - 4.
int world_first_level(int w);
// The room where a classic run of world w starts (GO!): 14 + 5w.
std::optional<int> world_first_room(int w);
// The room of classic level k (1..30): 18 + k, the same rooms as world levels.
std::optional<int> classic_level_room(int k);
// Where the main menu's Classic resumes a run at classic level k: the world's
// menu at a world's first level, else the level room; nothing outside 1..30.
std::optional<int> classic_resume_room(int k);
// The next room in level order after a level room: tutorials 1-4 -> the next
// tutorial, tutorial 5 -> menu, levels 1-29 -> the next, level 30 -> level_select.
std::optional<int> next_level_room(int room_number);
// The developer key I's jump: 15 + r for r = 0..30 (tutorials 2-5, levels 1-27).
int developer_jump_room(int r);
inline constexpr int k_developer_jump_max = 30;
// True for a tutorial or world level room (14..48).
bool is_level_room(int room_number);
