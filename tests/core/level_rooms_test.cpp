// The two level rooms of the first world: they load cleanly, hold what every
// level needs, keep the tutorial hint spots in open air, and the first world
// level can be played from its start to its goal with the keyboard, shooting
// one enemy and stomping another (the timeline the browser plays too).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "enemies/walker_kinds.h"
#include "runtime/headless/headless_runner.h"
#include "runtime/room_loader.h"
#include "shell/save_file.h"
#include "tests/core/play_rig.h"

namespace {

constexpr double k_hero_height = 98, k_hero_half_w = 20;  // the hero's box (spr_player_mask)
constexpr double k_hint_half_w = 215, k_hint_half_h = 52;  // a hint text at 0.75 of font_cookies

TEST(LevelRooms, LoadCleanlyAndHoldALevel) {
    struct Case {
        const char* room;
        std::vector<std::pair<double, double>> hint_spots;  // where the tutorial hints' texts stand
        std::vector<std::string> kinds;                     // kinds the room must hold
    };
    const std::vector<Case> cases{
        {"hd_tutorial", {{600, 250}, {2280, 500}},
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

constexpr int k_level1_frames = 2200;

TEST(LevelRooms, FirstWorldLevelPlaysToItsGoal) {
    std::istringstream text(test::read_file(BRIXO_SOURCE_DIR "/tests/fixtures/hd_level_run.txt"));
    std::vector<rt::TimelineEvent> timeline;
    std::string error;
    ASSERT_TRUE(rt::parse_timeline(text, timeline, error)) << error;
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_level"));
    rig.play(timeline, k_level1_frames);
    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr) << "the hero died on the way";
    goal* flag = rt::first<goal>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->activated, 1) << "the hero stopped at x " << hero->x;
    EXPECT_EQ(rt::lives(), 3) << "the extra life runs ahead of the hero early on and is caught";
    int shrooms = 0, snails = 0;  // deactivated ones far behind the hero too
    for (const rt::Instance* i : rt::world().all()) {
        shrooms += i->alive() && i->is<shroom>();
        snails += i->alive() && i->is<snail>();
    }
    EXPECT_EQ(shrooms, 0) << "stomped";
    EXPECT_EQ(snails, 2) << "the shot snail is gone; the one on the ledge and the one under the spring walk on";

    StoredSave save(rig.save_text());
    EXPECT_GE(save.read("6", 0), 2);
    EXPECT_GE(save.read("7", 0), 1);
    EXPECT_EQ(save.read("level 1 best score", 0), rt::score());
}

}  // namespace
