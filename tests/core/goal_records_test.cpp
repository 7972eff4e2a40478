// The records the goal writes: the star rating, the keys written in free play
// and in a classic run, never lowering a level's stars, "current level" only
// rising, and a classic run's books with the world highscore at a world's end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/control.h"
#include "core/goal.h"
#include "core/level_records.h"
#include "core/player.h"
#include "enemies/rock.h"
#include "enemies/rockpiece.h"
#include "core/npc.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "tests/core/play_rig.h"

namespace {

using Keys = std::map<std::string, double>;
// NaN can't be mistaken for a stored value, 0 included, and is used in two ways: as the default
// handed to read, so that a missing key comes back as NaN, and as the expected value of a key that
// must be missing.
constexpr double k_absent = std::numeric_limits<double>::quiet_NaN();

// Every expected key holds its value; k_absent means never written.
void expect_keys_in(SaveFile& save, const Keys& expected, const std::string& label) {
    // Keys found in the save but not listed in the expected map go unchecked, so a case names just
    // the ones it is about and uses k_absent where a write would be wrong.
    for (const auto& [k, v] : expected) {
        double got = save.read(k, k_absent);
        // NaN compares unequal even to itself, so an expected absence has to go through isnan;
        // EXPECT_EQ would fail on it although the key is missing.
        if (std::isnan(v)) EXPECT_TRUE(std::isnan(got)) << label << ": \"" << k << "\" = " << got;
        else EXPECT_EQ(got, v) << label << ": \"" << k << "\"";
    }
}

// A fresh save file per case.
struct Save {
    // Declared before the store, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the backend outlives the store.
    rt::HeadlessBackend backend;
    rt::IniStore store{backend};

    // The SaveFile lives for this call only, so the code under test opens its own on a store that
    // already holds these keys.
    void given(const Keys& keys) {
        SaveFile save(store);
        for (const auto& [k, v] : keys) save.write(k, v);
    }
    void expect_keys(const Keys& expected, const std::string& label) {
        SaveFile save(store);
        expect_keys_in(save, expected, label);
    }
};

// A living hero gets 2 stars, plus 1 if shoot is above 0 and 1 if hp is above 0: shoot 1 with hp 0
// gives 3. With hero false the extras are ignored, so 1 and 1 still give 2.
TEST(StarRating, TwoPlusShotPlusSize) {
    struct Case { bool hero; double shoot, hp; int rating; };
    const std::vector<Case> cases{
        {true, 1, 1, 4}, {true, 0, 1, 3}, {true, 1, 0, 3}, {true, 0, 0, 2},
        {true, 0.5, 0.5, 4},  // above 0 counts
        {false, 1, 1, 2},     // the hero died after the touch
    };
    for (const Case& c : cases) EXPECT_EQ(star_rating(c.hero, c.shoot, c.hp), c.rating) << c.shoot << "," << c.hp;
}

// Tiles number the tutorials 1 to 5 and then the levels, so a level's tile is its number plus 5:
// hd_level + 4 is level 5 on tile 10. Worlds hold five levels each, with the fifth as the final
// one, which puts level 6 in world 2 and level 30 at the end of world 6. A room that is neither
// tutorial nor level gives zeros throughout. The offsets rely on the level rooms having
// consecutive ids.
TEST(LevelPlace, TilesWorldsAndFinalLevels) {
    struct Case { int room; int tile, tutorial, level, world; bool final_level; };
    const std::vector<Case> cases{
        {room::hd_tutorial, 1, 1, 0, 0, false}, {room::hd_tutorial5, 5, 5, 0, 0, false},
        {room::hd_level, 6, 0, 1, 1, false},    {room::hd_level + 4, 10, 0, 5, 1, true},
        {room::hd_level + 5, 11, 0, 6, 2, false}, {room::hd_level30, 35, 0, 30, 6, true},
        {room::menu, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        LevelPlace p = level_place(c.room);
        EXPECT_EQ(p.tile, c.tile) << c.room;
        EXPECT_EQ(p.tutorial, c.tutorial) << c.room;
        EXPECT_EQ(p.level, c.level) << c.room;
        EXPECT_EQ(p.world, c.world) << c.room;
        EXPECT_EQ(p.world_final, c.final_level) << c.room;
    }
}

// A tile's key holds its stars, and the wallet "stars" grows by the difference to the old value:
// tile 1 going from 1 to 4 turns 5 into 8, and tile 7 going from 2 to 4 turns 1 into 3. A lower
// rating changes neither. Clearing a tile opens the next one with 1 unless it already holds more,
// and "current level" becomes the tile plus 1, so tile 10 gives 11.
TEST(GoalRecords, AnimationEndWritesByRoomAndMode) {
    // Second value of LevelResult. It decides whether a level's best score is written (free play)
    // or the next "classic level" (classic run); a tutorial's best score is written in both.
    constexpr double free_play = 1, classic = 0;
    struct Case {
        const char* label;
        Keys before;
        // In order: room, mode, score, lives, whether the hero is alive, shoot and hp. With the
        // hero gone, shoot and hp are not written, as the locked level's case expects.
        LevelResult result;
        int rating;
        Keys after;
        // What the caller is to post, in order: achievement world, whether to post the last
        // level's score, that score, and whether to ask for a review. The review depends on the
        // next world's tile: with "11" missing it is asked for, with "11" at 2 it is not. For
        // level 30 the posted score is the larger of the new and the stored one, so 4000 against
        // 9000 posts 9000.
        LevelPosts posts;
    };
    const int level2 = room::hd_level + 1;  // tile 7, world 1
    const int level5 = room::hd_level + 4;  // tile 10, world 1's final level
    const std::vector<Case> cases{
        {"first clear of an open tutorial, big hero that can shoot",
         {{"1", 1}, {"stars", 5}},
         {room::hd_tutorial, free_play, 1500, 2, true, 1, 1}, 4,
         {{"1", 4}, {"2", 1}, {"current level", 2}, {"stars", 8}, {"tutorial 1 best score", 1500},
          {"lives", 2}, {"shoot", 1}, {"hp", 1}},
         {}},
        {"replay with fewer stars keeps state and wallet",
         {{"7", 4}, {"8", 3}, {"stars", 10}, {"current level", 20}, {"level 2 best score", 900}},
         {level2, free_play, 800, 1, true, 0, 0}, 2,
         {{"7", 4}, {"8", 3}, {"stars", 10}, {"current level", 20}, {"level 2 best score", 900}},
         {}},
        {"raising two stars to four adds two",
         {{"7", 2}, {"stars", 1}},
         {level2, free_play, 0, 2, true, 1, 1}, 4,
         {{"7", 4}, {"stars", 3}, {"8", 1}, {"current level", 8}},
         {}},
        {"a locked level cleared with two stars",
         {},
         {level2, free_play, 100, 2, false, 0, 0}, 2,
         {{"7", 2}, {"stars", 2}, {"shoot", k_absent}, {"hp", k_absent}, {"level 2 best score", 100}},
         {}},
        {"equal score is no new best",
         {{"7", 1}, {"level 2 best score", 700}},
         {level2, free_play, 700, 2, true, 1, 1}, 4,
         {{"level 2 best score", 700}},
         {}},
        {"classic run: next classic level, no level best score",
         {{"7", 1}},
         {level2, classic, 5000, 1, true, 1, 1}, 4,
         {{"classic level", 3}, {"level 2 best score", k_absent}, {"7", 4}, {"8", 1}, {"lives", 1}},
         {}},
        {"tutorial best score in a classic run too",
         {},
         {room::hd_tutorial + 1, classic, 300, 2, true, 1, 1}, 4,
         {{"tutorial 2 best score", 300}, {"classic level", k_absent}},
         {}},
        {"world's final level in a classic run",
         {{"10", 1}},
         {level5, classic, 2000, 2, true, 1, 0}, 3,
         {{"world 1 completed", 1}, {"classic", 1}, {"10", 3}, {"11", 1}, {"classic level", k_absent},
          {"level 5 best score", k_absent}, {"current level", 11}},
         {1, false, 0, true}},
        {"world's final level again: next world already open, no review",
         {{"10", 4}, {"11", 2}, {"level 5 best score", 100}},
         {level5, free_play, 2000, 2, true, 1, 1}, 4,
         {{"11", 2}, {"level 5 best score", 2000}, {"world 1 completed", k_absent}, {"classic", k_absent}},
         {1, false, 0, false}},
        {"world 6's end off Android: no achievement, best of the two posted",
         {{"35", 1}, {"level 30 best score", 9000}},
         {room::hd_level30, classic, 4000, 2, true, 1, 1}, 4,
         {{"35", 4}, {"36", 1}, {"world 6 completed", 1}, {"classic", 1}, {"level 30 best score", 9000},
          {"current level", 36}},
         {0, true, 9000, true}},
        {"not a level room: lives only, wallet untouched",
         {{"stars", 4}},
         {room::menu, free_play, 100, 2, true, 1, 1}, 4,
         {{"stars", 4}, {"lives", 2}, {"current level", k_absent}, {"1", k_absent}},
         {}},
    };
    for (const Case& c : cases) {
        Save s;
        s.given(c.before);
        LevelPosts posts;
        {
            // The block ends the writer before expect_keys opens a second SaveFile on the same
            // store, so the check doesn't go through the object that made the writes.
            SaveFile save(s.store);
            // The last argument says whether the game runs on Android. False here is why the level
            // 30 case expects achievement world 0, while world 1's end still expects 1.
            posts = write_level_records(save, c.result, c.rating, false);
        }
        s.expect_keys(c.after, c.label);
        EXPECT_EQ(posts.achievement_world, c.posts.achievement_world) << c.label;
        EXPECT_EQ(posts.last_level_post, c.posts.last_level_post) << c.label;
        EXPECT_EQ(posts.last_level_score, c.posts.last_level_score) << c.label;
        EXPECT_EQ(posts.request_review, c.posts.request_review) << c.label;
    }
}

// The same result is written to a fresh store each time, so the platform flag alone accounts for
// the difference between 6 and 0.
TEST(GoalRecords, WorldSixAchievementOnlyOnAndroid) {
    for (bool android : {false, true}) {
        Save s;
        SaveFile save(s.store);
        LevelResult r{room::hd_level30, 1, 100, 2, true, 1, 1};
        EXPECT_EQ(write_level_records(save, r, 4, android).achievement_world, android ? 6 : 0);
    }
}

// One store is kept across all four writes. The first room is tile 15 and sets 16; the later ones
// would set 7, 2 and 10, and each must leave the higher value standing.
TEST(GoalRecords, CurrentLevelOnlyRisesWhateverTheOrder) {
    Save s;
    for (int room : {room::hd_level + 9, room::hd_level, room::hd_tutorial, room::hd_level + 3}) {
        SaveFile save(s.store);
        write_level_records(save, {room, 1, 0, 2, true, 1, 1}, 4, false);
    }
    s.expect_keys({{"current level", 16}}, "after tiles 15, 6, 1, 9");
}

// At a world's final level the highscore is the sum of its five stored level bests plus 10000 per
// life: 500 + 2 * 10000 = 20500, to which the run's own score of 3000 and its coins add nothing. A
// result of 100 + 10000 doesn't replace 99999. Level 25 belongs to world 5, so its 1000 stays out
// of world 6's sum of 15. "last world" moves on to the next world but stays at 6 after the sixth.
TEST(GoalRecords, ClassicBooks) {
    struct Case {
        const char* label;
        Keys before;
        int room;
        double score, coins, lives;
        Keys after;
    };
    const int level3 = room::hd_level + 2, level5 = room::hd_level + 4;
    const int level10 = room::hd_level + 9, level30 = room::hd_level30;
    const std::vector<Case> cases{
        {"a world's first four levels carry score and coins", {}, level3, 1200, 14, 2,
         {{"world 1 score", 1200}, {"world 1 coins", 14}, {"world 1 highscore", k_absent}, {"classic", k_absent}}},
        {"world never played in free play: stored bests plus lives",
         {{"level 2 best score", 500}, {"world 1 score", 3000}, {"classic", 1}}, level5, 3000, 20, 2,
         {{"world 1 highscore", 20500}, {"world 1 score", 0}, {"world 1 coins", 0}, {"last world", 2},
          {"classic", 0}}},
        {"a lower result keeps the stored highscore",
         {{"world 2 highscore", 99999}, {"level 6 best score", 100}}, level10, 0, 0, 1,
         {{"world 2 highscore", 99999}, {"last world", 3}, {"classic", 0}}},
        {"sum of the five bests",
         {{"level 26 best score", 1}, {"level 27 best score", 2}, {"level 28 best score", 3},
          {"level 29 best score", 4}, {"level 30 best score", 5}, {"level 25 best score", 1000}},
         level30, 0, 0, 0,
         {{"world 6 highscore", 15}, {"last world", 6}}},
        {"tutorials keep no books", {}, room::hd_tutorial, 100, 3, 2,
         {{"world 1 score", k_absent}, {"classic", k_absent}, {"last world", k_absent}}},
    };
    for (const Case& c : cases) {
        Save s;
        s.given(c.before);
        {
            SaveFile save(s.store);
            write_classic_books(save, c.room, c.score, c.coins, c.lives);
        }
        s.expect_keys(c.after, c.label);
    }
}

// The flag in a room: the touch clears enemies and rocks, stops the hero and resets the
// music's pitch; the records come at the animation end, the classic books at alarm 0.
TEST(GoalFlag, TimelineOfAClassicRun) {
    struct Case {
        const char* room;
        const char* save;
        // A classic run resumes the score stored for its world, hence 500 in the level; the
        // tutorial starts from 0.
        double score_at_start;
        Keys at_flag_up;   // after the animation end, 30 steps after the touch
        Keys at_alarm;     // after alarm 0, 90 steps after the touch
    };
    const std::vector<Case> cases{
        {"hd_level2", "easy=0\nworld 1 score=500\n7=1\n", 500,
         {{"7", 4}, {"classic level", 3}, {"world 1 score", 500}},
         {{"world 1 score", 1234}, {"world 1 coins", 7}}},
        {"hd_tutorial2", "easy=0\n2=1\n", 0,
         {{"2", 4}, {"3", 1}, {"tutorial 2 best score", 1234}, {"classic level", k_absent}},
         {{"world 1 score", k_absent}, {"world 1 coins", k_absent}, {"classic", k_absent}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        PlayRig rig;
        // The hero stands at the flag; an enemy and a rock in flight are further off.
        ASSERT_TRUE(rig.enter(c.room, c.save,
                              {{"solid", 0, 256, 800, 64}, {"goal", 400, 256}, {"player", 400, 256},
                               {"npc", 700, 100}, {"rock", 750, 100}}));
        EXPECT_EQ(rt::score(), c.score_at_start);
        int song = rt::sound("song_pumbo_ninja");
        rt::audio().set_pitch(song, 1.04);  // a star power running
        // Baseline for the play counter, which must stay put until alarm 0 and then rise by
        // exactly one.
        int games = global::games;
        // Opens a new SaveFile at each check, so that writes made by the game between two checks
        // are seen.
        auto keys = [](const Keys& expected, const std::string& when) {
            SaveFile save;
            expect_keys_in(save, expected, when);
        };

        // The touch happens in this first step, so a moment described as n steps after the touch
        // is reached when n + 1 steps have run in total.
        rig.runtime->run_frames(1);
        goal* flag = rt::first<goal>();
        player* hero = rt::first<player>();
        npc* enemy = rt::first<npc>();
        // Stops the test here if an instance is missing, since the pointers are dereferenced
        // below.
        ASSERT_TRUE(flag && hero && enemy);
        EXPECT_EQ(flag->activated, 1);
        EXPECT_EQ(hero->stopcontrol, 1);
        EXPECT_EQ(enemy->death, 1);
        EXPECT_EQ(enemy->dead, 1);
        EXPECT_EQ(rt::count<rock>(), 0);
        EXPECT_EQ(rt::count<rockpiece>(), 6) << "the rock burst as it went";
        EXPECT_EQ(rt::audio().pitch(song), 1);
        // Changed after the touch on purpose: the tutorial's best score must come out as 1234,
        // which shows that the score is read when the flag is up. In the level, "world 1 score"
        // must still be 500 at that moment and take 1234 only at alarm 0.
        rt::score() = 1234;
        global::coins = 7;

        rig.runtime->run_frames(24);
        // A negative alarm is not running. 25 steps have run by now and the 26th arms it.
        EXPECT_LT(flag->alarm[goal::k_watchdog_alarm], 0);
        rig.runtime->run_frames(1);
        EXPECT_GT(flag->alarm[goal::k_watchdog_alarm], 0) << "the watchdog is armed when the flag shows frame 5";
        rig.runtime->run_frames(3);
        // Neither save text contains "current level", and clearing either room writes it, so its
        // absence shows that the records have not been written yet.
        EXPECT_TRUE(std::isnan(SaveFile().read("current level", k_absent))) << "nothing before the flag is up";
        // Brings the total to 1 + 24 + 1 + 3 + 2 = 31 steps, the touch being the first.
        rig.runtime->run_frames(2);
        keys(c.at_flag_up, "the flag is up 30 steps after the touch");
        EXPECT_EQ(rt::first<control>()->dissapear, 1) << "the hide event reached the controller";
        EXPECT_EQ(flag->image_index, 5);
        EXPECT_EQ(global::games, games);

        rig.runtime->run_frames(60);
        keys(c.at_alarm, "alarm 0, 90 steps after the touch");
        EXPECT_EQ(global::games, games + 1);

        // The hero still stands on the flag, so a second touch or a restarted alarm would show up
        // here as another counted game.
        rig.runtime->run_frames(200);
        EXPECT_EQ(flag->image_index, 5) << "the flag rests on its last frame";
        EXPECT_EQ(global::games, games + 1) << "the touch counted once";
    }
}

}  // namespace
