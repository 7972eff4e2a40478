// The two level rooms of the first world: they load cleanly, hold what every
// level needs, keep the tutorial hint spots in open air, and the first world
// level can be played from its start to its goal with the keyboard.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "runtime/room_loader.h"
#include "shell/save_file.h"
#include "tests/core/play_rig.h"

namespace {

constexpr int k_right = 39, k_space = 32;

std::string room_text(const std::string& name) {
    std::ifstream in(std::string(BRIXO_SOURCE_DIR) + "/assets/rooms/" + name + ".tmj");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelRooms, LoadCleanlyAndHoldALevel) {
    struct Case {
        const char* room;
        std::vector<std::pair<double, double>> hint_spots;  // where the tutorial hints' texts stand
        std::vector<std::string> kinds;                     // kinds the room must hold
    };
    const std::vector<Case> cases{
        {"hd_tutorial", {{2280, 500}},
         {"coinblockhd", "coinblockhd_powerup", "brickhd", "oneway", "coinhd", "spring", "movingh"}},
        {"hd_level", {{1630, 400}, {5150, 400}},
         {"oneway", "turnaround", "coinblockhd", "brickhd", "hard_brick", "brick_poweruphd",
          "coinblockhd_powerup", "brick_1up", "brickhd_star", "emptyhd", "movingh", "movingv", "movinghsaw",
          "movingvsaw", "falling_brick", "deactivate_laser", "laser", "laser_crash", "spring", "instadeath",
          "tomb", "torch", "coinhd", "one_up"}},
    };
    PlayRig rig;
    rig.runtime->load_assets();
    const rt::Kinds& kinds = rig.runtime->kinds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        rt::RoomLoadResult r = rt::load_room(c.room, room_text(c.room), kinds, rig.runtime->sprites());
        for (const rt::RoomLoadError& e : r.errors) ADD_FAILURE() << e.text();
        EXPECT_EQ(r.room.name, c.room);
        EXPECT_GE(r.room.height, 720) << "fills the 1200 x 720 view";
        EXPECT_TRUE(r.room.view.enabled);

        std::map<std::string, int> count;
        for (const rt::PlacedInstance& p : r.room.instances) ++count[kinds.info(p.kind).name];
        EXPECT_EQ(count["Pumbo_Ninja"], 1);
        EXPECT_EQ(count["player"], 1);
        EXPECT_EQ(count["goal"], 1);
        EXPECT_GE(count["checkpoint"], 3);
        for (const std::string& k : c.kinds) EXPECT_GE(count[k], 1) << k;

        // A hint's text needs open air around its spot: no ground within 40 px up or down.
        for (auto [hx, hy] : c.hint_spots)
            for (const rt::PlacedInstance& p : r.room.instances) {
                if (kinds.info(p.kind).name != "solid") continue;
                double w = 64 * p.xscale, h = 64 * p.yscale;
                bool covers = hx >= p.x && hx < p.x + w && hy + 40 > p.y && hy - 40 < p.y + h;
                EXPECT_FALSE(covers) << "ground at the hint text " << hx << "," << hy;
            }
    }
}

// Jump the wall, the gap and the spikes, pass under the lift, double-jump the
// cliff, open the laser gate on the way, hop over the crumbling brick, ride the
// platform, slip under the rising saw and climb the step to the flag.
const std::vector<PlayRig::Hold> k_level1{
    {0, 935, {k_right}},
    {191, 216, {k_space}},    // the wall after the jump hint
    {381, 406, {k_space}},    // the gap after the spring
    {430, 455, {k_space}},    // the spikes
    {637, 649, {k_space}},    // the cliff ...
    {650, 675, {k_space}},    // ... with the air jump
    {841, 866, {k_space}},    // onto the crumbling brick
    {874, 899, {k_space}},    // and off it
    {1175, 1193, {k_right}},  // onto the platform
    {1400, 1451, {k_right}},  // off it, up to the saw
    {1637, 2200, {k_right}},  // under the saw while it is up
    {1730, 1755, {k_space}},  // the step before the flag
};

TEST(LevelRooms, FirstWorldLevelPlaysToItsGoal) {
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_level"));
    rig.play(k_level1, 0, 2200);
    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr) << "the hero died on the way";
    goal* flag = rt::first<goal>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->activated, 1) << "the hero stopped at x " << hero->x;

    rt::HeadlessBackend reader;
    reader.save_file("gamedata.ini", rig.save_text());
    rt::IniStore store(reader);
    SaveFile save(store);
    EXPECT_GE(save.read("6", 0), 2);
    EXPECT_GE(save.read("7", 0), 1);
    EXPECT_EQ(save.read("level 1 best score", 0), rt::score());
}

}  // namespace
