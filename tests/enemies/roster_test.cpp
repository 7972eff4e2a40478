// The whole roster with the game's own registration: every kind change of the
// enemies once (fields kept), the art's frame counts the rules rely on, and a
// room with one of each kind played for a long while.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "enemies/attackers.h"
#include "enemies/bee.h"
#include "enemies/beetle.h"
#include "enemies/miner.h"
#include "enemies/mole_states.h"
#include "enemies/plant.h"
#include "enemies/snowman.h"
#include "enemies/walker_table.h"
#include "runtime/keys.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// Makes a From, marks a field that no create of the family sets, turns it into a To and reads the mark back.
template <class From, class To> void change_keeps_fields() {
    // One helper serves all pairs, so the trace names the two kinds when a check fails.
    SCOPED_TRACE(rt::kinds().info(rt::kind_of<From>()).name + " -> " + rt::kinds().info(rt::kind_of<To>()).name);
    From* from = rt::create<From>(1500, k_ground);
    const rt::Id id = from->id();
    // The mark goes into `dead` for kinds built on enemy_body and into `dir` for the others. The
    // choice is made at compile time, since a kind need not have both fields.
    if constexpr (std::is_base_of_v<enemy_body, From>) from->dead = 7;
    else from->dir = -1;
    // The `template` keyword is required because From is a template parameter; without it the
    // compiler would read the < as less-than.
    To* to = from->template change_to<To>();
    // The id must survive the switch and lead to the very object that change_to returned. A
    // failure here leaves only this helper, and the remaining pairs still run.
    ASSERT_EQ(rt::find<To>(id), to);
    // Some targets have no mark read back: mole_attack, and those that are neither an enemy_body
    // nor a mole. For them the check is that the switch works and the id holds.
    if constexpr (std::is_base_of_v<enemy_body, To>) EXPECT_EQ(to->dead, 7);
    else if constexpr (std::is_base_of_v<mole, To> && !std::is_same_v<To, mole_attack>) EXPECT_EQ(to->dir, -1);
    // Removed at once, so it is not still in the level when the next pair is made.
    to->destroy();
}

TEST(Roster, EveryKindChangeOfTheEnemiesIsRegisteredAndKeepsTheFields) {
    Level l;
    l.ground();
    l.hero(300);
    // Each direction is a change of its own, so both are tried. No step runs in this test, which
    // leaves the result to change_to and the create code alone.
    change_keeps_fields<kong, kong_attack>();
    change_keeps_fields<kong_attack, kong>();
    change_keeps_fields<yeti, yeti_attack>();
    change_keeps_fields<yeti_attack, yeti>();
    change_keeps_fields<scorpion, scorpion_attack>();
    change_keeps_fields<scorpion_attack, scorpion>();
    change_keeps_fields<t_rex, t_rex_attack>();
    change_keeps_fields<t_rex_attack, t_rex>();
    change_keeps_fields<beetle, beetle_attack>();
    change_keeps_fields<beetle_attack, beetle>();
    change_keeps_fields<bee, bee_attack>();
    change_keeps_fields<bee_attack, bee>();
    // The plant has two loops through idle: hide, appear and back, or attack and back. The mole
    // runs in one ring of four states. The snowman and the miner change once, into their death,
    // and have no way back.
    change_keeps_fields<plant_idle, plant_hide>();
    change_keeps_fields<plant_hide, plant_appear>();
    change_keeps_fields<plant_appear, plant_idle>();
    change_keeps_fields<plant_idle, plant_attack>();
    change_keeps_fields<plant_attack, plant_idle>();
    change_keeps_fields<mole_appear, mole_idle>();
    change_keeps_fields<mole_idle, mole_attack>();
    change_keeps_fields<mole_attack, mole_dig>();
    change_keeps_fields<mole_dig, mole_appear>();
    change_keeps_fields<snowman, snowman_death>();
    change_keeps_fields<miner, miner_death>();
}

TEST(Roster, TheArtHasTheFramesTheRulesNeed) {
    GameRig g;
    // The frame counts have to come from the real art, so it is loaded before any sprite is looked
    // up.
    g.runtime->load_assets();
    rt::Sprites& s = rt::sprites();
    // Also fails for a name that has only a placeholder. That is why several calls below drop the
    // result: they just check that the art exists.
    auto frames = [&](const char* name) {
        const int i = s.index(name);
        EXPECT_FALSE(s.is_placeholder(i)) << name;
        return s.frames(i);
    };
    namespace w = walker_table;
    for (const WalkerValues* v :
         {&w::snail, &w::prehistoricman2, &w::mummy, &w::skeleton, &w::skeleton2, &w::warrior, &w::warrior2,
          &w::slime, &w::slime2, &w::blue_snail, &w::shroom, &w::shroom2, &w::penguin, &w::rat, &w::piranha,
          &w::penguinpink, &w::boar, &w::golem2, &w::triceratops, &w::beetle, &w::prehistoricman, &w::turtle,
          &w::kong, &w::yeti, &w::scorpion, &w::t_rex, &w::bee, &w::vulture, &w::pterosautio, &w::bat2, &w::bat,
          &w::plant_idle}) {
        SCOPED_TRACE(v->corpse);
        // Frames count from 0, so holding the third frame, index 2, takes at least three.
        EXPECT_GE(frames(v->corpse), 3) << "a corpse holds its third frame";
        // The jump, idle and run names may be null for kinds without such art, hence the tests
        // before the lookups.
        if (v->jump) EXPECT_GE(frames(v->jump), 3) << "airborne frames 0 to 2";
        if (v->idle) frames(v->idle);
        if (v->run) frames(v->run);
    }
    EXPECT_GE(frames("spr_plant_dead"), 3);
    EXPECT_GE(frames("spr_snowman_throw"), 10) << "the snowball leaves at frame 8, the throw ends at 9";
    // Eight frames end at index 7, so an idle cycle cannot touch the frame on which a throw would
    // release its snowball.
    EXPECT_LE(frames("spr_snowman_idle"), 8) << "an idle snowman must not reach frame 8";
    EXPECT_GE(frames("spr_miner_throw"), 6);
    EXPECT_GE(frames("spr_mole_attack"), 6);
    EXPECT_GE(frames("spr_plant_hide"), 8) << "it holds frame 7";
    EXPECT_GE(frames("spr_yeti_attack"), 7) << "the pet's attack waits for frame 6";
    // No rule here depends on how many frames these have; they just have to exist.
    for (const char* name : {"spr_bee", "spr_vulture", "spr_pterosautio", "spr_bat2", "spr_bat", "spr_kong_attack",
                             "spr_scorpion_attack", "spr_t_rex_attack", "spr_beetle_attack", "spr_bee_attack",
                             "spr_plant", "spr_plant_appear", "spr_plant_attack", "spr_mole_appear", "spr_mole_idle",
                             "spr_mole_dig", "spr_snowman_death", "spr_miner_idle", "spr_miner_death"})
        frames(name);
}

// A long floor with gaps, walls, blocks and markers, one of every kind on it,
// and the hero walking right through it all.
TEST(Roster, ARoomWithEveryKindPlaysForAMinute) {
    const std::vector<std::string> kinds{
        "snail", "prehistoricman2", "mummy", "skeleton", "skeleton2", "warrior", "warrior2", "slime", "slime2",
        "blue_snail", "shroom", "shroom2", "penguin", "rat", "piranha", "penguinpink", "boar", "golem2", "triceratops",
        "beetle", "prehistoricman", "turtle", "kong", "yeti", "scorpion", "t_rex", "bee", "vulture", "pterosautio",
        "bat2", "bat", "plant_idle", "mole_appear", "snowman", "miner", "pet"};
    // These start 200 px above the floor; the other kinds start on it.
    const std::vector<std::string> flyers{"bee", "vulture", "pterosautio", "bat2", "bat"};
    std::vector<Placed> room;
    const double floor = 1000, width = 9600;
    // 9600 / 640 gives 15 sections, each with 512 px of floor.
    for (double x = 0; x < width; x += 64 * 10) {
        room.push_back({"solid", x, floor, 64 * 8, 64});              // a floor with a 128 px gap every 640 px
        room.push_back({"solid", x + 64 * 4, floor - 128, 64, 128});  // a wall on it
        room.push_back({"brickhd", x + 64 * 2, floor - 256});
        room.push_back({"turnaround", x + 64 * 7, floor - 64});
    }
    // Catches whatever drops through a gap, 300 px further down, so that walkers go on playing
    // there too.
    room.push_back({"solid", 0, floor + 300, width, 64});  // the ground under the gaps
    double x = 200;
    for (const std::string& k : kinds) {
        const bool flies = std::find(flyers.begin(), flyers.end(), k) != flyers.end();
        room.push_back({k, x, flies ? floor - 200 : floor});
        // 36 kinds at 250 px apart reach from 200 to 8950, inside the room's 9600.
        x += 250;
    }
    room.push_back({"player", 100, floor});
    GameRig g;
    // The room has to be served under its name before start asks for it.
    g.serve_room("hd_level", test_map("hd_level", static_cast<int>(width), 1600, room));
    g.runtime->load_assets();
    ASSERT_TRUE(g.start("hd_level"));
    // Held down and never released, so the hero keeps pushing right through the whole run.
    g.backend.key_down(rt::key::right);
    for (int i = 0; i < 3000; ++i) {
        g.frames();
        // Looked up afresh in each step, and the loop goes on without him if he is gone.
        if (player* hero = rt::first<player>()) {
            hero->hp = 3;  // keep him walking through everything
            hero->damaged = 1;
        }
    }
    // isfinite refuses NaN as well as infinity, so a bad division or a runaway speed in any rule
    // shows up here, and the message names the kind it reached.
    for (rt::Instance* i : rt::world().all())
        ASSERT_TRUE(std::isfinite(i->x) && std::isfinite(i->y)) << i->kind_name();
}

}  // namespace
