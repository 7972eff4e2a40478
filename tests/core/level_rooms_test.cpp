// The two level rooms of the first world: they load cleanly, hold what every
// level needs, keep the tutorial hint spots in open air, and the first world
// level can be played from its start to its goal with the keyboard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "runtime/room_loader.h"
#include "shell/save_file.h"
#include "tests/core/play_rig.h"

namespace {

constexpr int k_right = 39, k_space = 32;
constexpr double k_hero_height = 98, k_hero_half_w = 20;  // the hero's box (spr_player_mask)
constexpr double k_hint_half_w = 215, k_hint_half_h = 52;  // a hint text at 0.75 of font_cookies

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
        rt::RoomLoadResult r = rt::load_room(c.room, room_file(c.room), kinds, rig.runtime->sprites());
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

        // Placed boxes in room pixels, from each kind's sprite, origin and scale.
        struct Box { std::string kind; double x0, y0, x1, y1; };
        std::vector<Box> boxes;
        for (const rt::PlacedInstance& p : r.room.instances) {
            const rt::KindInfo& info = kinds.info(p.kind);
            int s = info.props.sprite.empty() ? -1 : rig.runtime->sprites().find(info.props.sprite);
            if (s < 0 || !info.props.visible) continue;  // set-up objects and invisible markers
            const rt::Sprites& sp = rig.runtime->sprites();
            double x0 = p.x - sp.xorigin(s) * p.xscale, y0 = p.y - sp.yorigin(s) * p.yscale;
            boxes.push_back({info.name, x0, y0, x0 + sp.width(s) * p.xscale, y0 + sp.height(s) * p.yscale});
        }

        // A hint's text (up to three lines, the widest language 426 x 101 px) stands in open air.
        for (auto [hx, hy] : c.hint_spots)
            for (const Box& b : boxes) {
                bool covers = b.x1 > hx - k_hint_half_w && b.x0 < hx + k_hint_half_w && b.y1 > hy - k_hint_half_h &&
                              b.y0 < hy + k_hint_half_h;
                EXPECT_FALSE(covers) << b.kind << " at " << b.x0 << "," << b.y0 << " under the hint text at " << hx
                                     << "," << hy;
            }

        // Walking under a one-way platform the hero's box must stay clear of it, or the hero
        // counts as inside the platform and falls through the floor it walks on.
        for (const Box& o : boxes) {
            if (o.kind != "oneway") continue;
            for (const Box& f : boxes) {
                rt::KindId k = kinds.find(f.kind);
                bool floor = kinds.is_a(k, kinds.find("solid")) && f.kind != "oneway" && f.kind != "movingh" &&
                             f.kind != "movingv";
                bool below = f.x1 + k_hero_half_w > o.x0 && f.x0 - k_hero_half_w < o.x1 && f.y0 >= o.y1;
                if (floor && below)
                    EXPECT_GE(f.y0 - o.y1, k_hero_height) << "one-way platform at " << o.x0 << "," << o.y0;
            }
        }
    }
}

// Catch the running extra life, jump the wall, the gap and the spikes, pass under the lift, double-jump the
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
    EXPECT_EQ(rt::lives(), 3) << "the extra life runs ahead of the hero early on and is caught";

    StoredSave save(rig.save_text());
    EXPECT_GE(save.read("6", 0), 2);
    EXPECT_GE(save.read("7", 0), 1);
    EXPECT_EQ(save.read("level 1 best score", 0), rt::score());
}

}  // namespace
