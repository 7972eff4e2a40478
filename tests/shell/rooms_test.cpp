// The room table and the one level numbering, walked for every tile and
// every classic level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/rooms.h"
#include "shell/save_keys.h"

namespace {

// Pins the arithmetic that ties rooms, tiles, tutorials, worlds and classic levels together, so a
// reordered room or a shifted base shows up as a wrong number. Names and numbers are first shown
// to be inverses over rooms 0 to 48, then each numbering is converted there and back. Tile t is
// room 13 + t, with tiles 1 to 5 for tutorials and 6 to 35 for world levels, and classic level k
// is room 18 + k. A room lookup outside its range must come back empty. The tests share no state
// and run without a runtime.
TEST(Rooms, NamesAndNumbersAgree) {
    std::set<std::string_view> names;
    for (int number = 0; number < room::count; ++number) {
        auto name = room_name(number);
        // Stops the test here when a number has no name, because the next line dereferences the
        // result.
        ASSERT_TRUE(name);
        EXPECT_EQ(room_number(*name), number);
        names.insert(*name);
    }
    // The set drops duplicates, so 49 entries prove that no two rooms share a name.
    EXPECT_EQ(names.size(), 49u);
    EXPECT_EQ(room_name(0), "rm_press");
    EXPECT_EQ(room_name(1), "rom_init");
    EXPECT_EQ(room_name(2), "menu");
    EXPECT_EQ(room_name(3), "rm_flip");
    EXPECT_EQ(room_name(7), "level_select");
    EXPECT_EQ(room_name(13), "world6_menu");
    EXPECT_EQ(room_name(14), "hd_tutorial");
    EXPECT_EQ(room_name(18), "hd_tutorial5");
    EXPECT_EQ(room_name(19), "hd_level");
    EXPECT_EQ(room_name(20), "hd_level2");
    EXPECT_EQ(room_name(48), "hd_level30");
    EXPECT_FALSE(room_name(-1));
    EXPECT_FALSE(room_name(49));
    EXPECT_FALSE(room_number(k_boot_room_name));
}

// Tile 5 is tutorial 5 in room 18, and tile 6 is world level 1 in room 19. A room is therefore a
// tutorial or a world level but not both, which is why each branch also expects the other lookup
// to be empty.
TEST(LevelNumbering, EveryTile) {
    for (int tile = 1; tile <= 35; ++tile) {
        SCOPED_TRACE(tile);
        auto room_no = tile_room(tile);
        ASSERT_TRUE(room_no);
        EXPECT_EQ(*room_no, 13 + tile);
        EXPECT_EQ(room_tile(*room_no), tile);
        EXPECT_EQ(tile_key(tile), std::to_string(tile));
        if (tile <= 5) {
            EXPECT_EQ(room_tutorial(*room_no), tile);
            EXPECT_EQ(tutorial_room(tile), room_no);
            EXPECT_FALSE(room_world_level(*room_no));
            // The first of a series carries no digit: tile 1 gives "hd_tutorial" and tile 2 gives
            // "hd_tutorial2". The levels follow the same rule below.
            EXPECT_EQ(*room_name(*room_no), tile == 1 ? "hd_tutorial" : "hd_tutorial" + std::to_string(tile));
        } else {
            int n = tile - 5;
            EXPECT_EQ(room_world_level(*room_no), n);
            EXPECT_EQ(world_level_tile(n), tile);
            EXPECT_EQ(world_level_room(n), room_no);
            EXPECT_FALSE(room_tutorial(*room_no));
            EXPECT_EQ(*room_name(*room_no), n == 1 ? "hd_level" : "hd_level" + std::to_string(n));
        }
    }
    EXPECT_FALSE(tile_room(36));
    EXPECT_FALSE(tile_room(0));
    // The key is plain text of the number and has no range check, although tile 36 has no room.
    EXPECT_EQ(tile_key(36), "36");
}

TEST(LevelNumbering, ClassicLevelsAtTheWorldsEdges) {
    struct Case {
        int level;            // classic level
        int world, in_world;  // its world and place in it
        int room;             // its level room
        const char* name;
        int resume;           // where Classic resumes a run there
        const char* resume_name;
    };
    // Resuming depends on the place in the world. Level 16 is the first of world 4, so it resumes
    // at menu room 7 + 4 = 11, while level 14 is the fourth of world 3 and resumes in its own
    // room, 18 + 14 = 32.
    const Case cases[] = {
        {1, 1, 1, 19, "hd_level", 8, "world1_menu"},
        {5, 1, 5, 23, "hd_level5", 23, "hd_level5"},
        {6, 2, 1, 24, "hd_level6", 9, "world2_menu"},
        {7, 2, 2, 25, "hd_level7", 25, "hd_level7"},
        {14, 3, 4, 32, "hd_level14", 32, "hd_level14"},
        {16, 4, 1, 34, "hd_level16", 11, "world4_menu"},
        {26, 6, 1, 44, "hd_level26", 13, "world6_menu"},
        {30, 6, 5, 48, "hd_level30", 48, "hd_level30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(level_world(c.level), c.world);
        EXPECT_EQ(level_in_world(c.level), c.in_world);
        EXPECT_EQ(classic_level_room(c.level), c.room);
        EXPECT_EQ(room_name(c.room), c.name);
        EXPECT_EQ(classic_resume_room(c.level), c.resume);
        EXPECT_EQ(room_name(c.resume), c.resume_name);
    }
    EXPECT_FALSE(classic_resume_room(0));
    EXPECT_FALSE(classic_resume_room(31));
    EXPECT_FALSE(classic_level_room(0));
    EXPECT_FALSE(classic_level_room(31));
}

// Every classic level against the other numberings: the same room as the world
// level, one run of five per world, resumed at the world's menu at its start.
TEST(LevelNumbering, EveryClassicLevelAgreesWithTheWorlds) {
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        const int w = level_world(k);
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 6);
        EXPECT_EQ(classic_level_room(k), world_level_room(k));
        // Rebuilds the level from its world and place: level 14 is in world 3, which starts at 11,
        // and 11 + 4 - 1 = 14.
        EXPECT_EQ(world_first_level(w) + level_in_world(k) - 1, k);
        const bool first = level_in_world(k) == 1;
        EXPECT_EQ(classic_resume_room(k), first ? world_menu_room(w) : classic_level_room(k));
        if (first) EXPECT_EQ(classic_level_room(k), world_first_room(w));
    }
}

TEST(LevelNumbering, Worlds) {
    for (int w = 1; w <= 6; ++w) {
        EXPECT_EQ(world_menu_room(w), 7 + w);
        EXPECT_EQ(menu_room_world(7 + w), w);
        // World 1 starts in room 19 and world 6 in room 44, five rooms apart from world to world.
        EXPECT_EQ(world_first_room(w), 14 + 5 * w);
        EXPECT_EQ(world_first_room(w), classic_level_room(world_first_level(w)));
        EXPECT_EQ(world_score_key(w), "world " + std::to_string(w) + " score");
        EXPECT_EQ(world_coins_key(w), "world " + std::to_string(w) + " coins");
        EXPECT_EQ(world_highscore_key(w), "world " + std::to_string(w) + " highscore");
        EXPECT_EQ(world_completed_key(w), "world " + std::to_string(w) + " completed");
    }
    EXPECT_FALSE(world_menu_room(7));
    EXPECT_FALSE(menu_room_world(room::level_select));
    EXPECT_FALSE(menu_room_world(room::hd_tutorial));
    EXPECT_EQ(tutorial_best_score_key(3), "tutorial 3 best score");
    EXPECT_EQ(level_best_score_key(30), "level 30 best score");
    EXPECT_EQ(old_level_key(25), "level 25");
}

// Each series has its own way out: the last tutorial returns to the main menu, the last level to
// the level select. A room that is no level has no next one.
TEST(LevelNumbering, NextRoomInLevelOrder) {
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(next_level_room(13 + t), 14 + t);
    EXPECT_EQ(next_level_room(room::hd_tutorial5), room::menu);
    for (int n = 1; n <= 29; ++n) EXPECT_EQ(next_level_room(18 + n), 19 + n);
    EXPECT_EQ(next_level_room(room::hd_level30), room::level_select);
    EXPECT_FALSE(next_level_room(room::menu));
}

// An ordered set makes begin the lowest room reached and rbegin the highest. Rooms 15 to 45 are 45
// - 15 + 1 = 31 numbers, so a size of 31 also proves that no room between them is left out.
TEST(LevelNumbering, DeveloperJumpStaysInTutorialsTwoToLevelTwentySeven) {
    std::set<int> rooms;
    for (int r = 0; r <= k_developer_jump_max; ++r) rooms.insert(developer_jump_room(r));
    EXPECT_EQ(*rooms.begin(), room::hd_tutorial2);
    EXPECT_EQ(*rooms.rbegin(), 45);  // hd_level27
    EXPECT_EQ(rooms.size(), 31u);
    EXPECT_FALSE(rooms.count(room::hd_tutorial));
    for (int r : {46, 47, 48}) EXPECT_FALSE(rooms.count(r));
}

}  // namespace
