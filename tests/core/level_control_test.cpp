// The level set-up object, its clouds and the level controller: what a level
// starts with (lives, mode, score, coins, best score, title), the HUD's inset
// and fades, the music kept across a restart, and the clouds' count and depths.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CloudLevel.h"
#include "core/Pumbo_Ninja.h"
#include "core/control.h"
#include "core/player.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/rooms.h"
#include "shell/fadein.h"

namespace {

struct Placed { std::string kind; double x, y, w = 0, h = 0; };

// A room of the given size holding the given instances, served as rooms/<name>.tmj.
std::string room_map(const std::string& name, int width, int height, const std::vector<Placed>& objects) {
    std::string list;
    int id = 1;
    for (const Placed& o : objects) {
        if (!list.empty()) list += ",";
        list += "{\"id\":" + std::to_string(id++) + ",\"type\":\"" + o.kind + "\",\"x\":" + std::to_string(o.x) +
                ",\"y\":" + std::to_string(o.y) + ",\"width\":" + std::to_string(o.w) +
                ",\"height\":" + std::to_string(o.h) + "}";
    }
    return "{\"type\":\"map\",\"orientation\":\"orthogonal\",\"width\":" + std::to_string(width / 8) +
           ",\"height\":" + std::to_string(height / 8) + ",\"tilewidth\":8,\"tileheight\":8," +
           "\"properties\":[{\"name\":\"name\",\"type\":\"string\",\"value\":\"" + name + "\"}]," +
           "\"layers\":[{\"id\":1,\"name\":\"Instances\",\"type\":\"objectgroup\",\"objects\":[" + list + "]}]," +
           "\"tilesets\":[]}";
}

struct Game {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    Game() {
        backend.add_asset_dir(BRIXO_ASSET_OUT_DIR);
        backend.add_asset_dir(BRIXO_SOURCE_DIR "/assets");
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
    }
    // Enters level room `name` (rebuilt from `objects`, a set-up object first) with this save.
    bool enter(const std::string& name, const std::string& save, std::vector<Placed> objects = {}, int width = 1200) {
        if (!save.empty()) backend.save_file("gamedata.ini", "[save1]\n" + save);
        objects.insert(objects.begin(), Placed{"Pumbo_Ninja", 0, 0});
        backend.set_asset("rooms/" + name + ".tmj", room_map(name, width, 720, objects));
        return runtime->start(name);
    }
    control& ctrl() { return *rt::first<control>(); }
    std::string text(int id) { return std::string(*localization(id)); }
};

TEST(LevelControl, StartOfALevelFromTheSave) {
    struct Case {
        const char* room;
        std::string save;
        double lives, score, coins, best, easy;
        int title;
    };
    const std::vector<Case> cases{
        {"hd_tutorial", "", 2, 0, 0, 0, 1, 67},
        {"hd_tutorial", "lives=5\ntutorial 1 best score=700\n", 2, 0, 0, 700, 1, 67},
        {"hd_level", "lives=-1\n", 0, 0, 0, 0, 1, 72},
        {"hd_level7", "easy=0\nworld 2 score=900\nworld 2 coins=31\nlives=1\n", 1, 900, 31, 0, 0, 78},
        {"hd_level7", "easy=1\nworld 2 score=900\nworld 2 coins=31\nlevel 7 best score=50\n", 2, 0, 0, 50, 1, 78},
        {"hd_level", "easy=0\n", 2, 0, 0, 0, 0, 72},
        {"hd_tutorial3", "easy=0\nworld 1 score=900\n", 2, 0, 0, 0, 0, 69},
    };
    for (const Case& c : cases) {
        Game g;
        ASSERT_TRUE(g.enter(c.room, c.save)) << c.room;
        g.runtime->run_frames(1);
        control& k = g.ctrl();
        std::string label = std::string(c.room) + " / " + c.save;
        EXPECT_EQ(rt::lives(), c.lives) << label;
        EXPECT_EQ(rt::score(), c.score) << label;
        EXPECT_EQ(global::coins, c.coins) << label;
        EXPECT_EQ(k.best_score, c.best) << label;
        EXPECT_EQ(k.easy, c.easy) << label;
        EXPECT_EQ(k.level_text, g.text(c.title)) << label;
        EXPECT_EQ(k.ingame, std::string(c.room) == "hd_tutorial" || std::string(c.room) == "hd_level") << label;
    }
}

TEST(LevelControl, SideInsetOnlyOnVeryWideDisplays) {
    struct Case { int w, h; double inset; };
    for (const Case& c : std::vector<Case>{{2400, 1080, 20}, {1920, 1080, 0}, {1200, 1200, 0}}) {
        Game g;
        g.backend.set_display_size(c.w, c.h);
        ASSERT_TRUE(g.enter("hd_level", ""));
        EXPECT_EQ(g.ctrl().side_inset, c.inset) << c.w << "x" << c.h;
    }
}

TEST(LevelControl, HudFadesNearTheTopAndHidesForGood) {
    Game g;
    // The hero stands high on a ledge at the left and can be moved onto low ground at the right.
    ASSERT_TRUE(g.enter("hd_level", "", {{"solid", 0, 150}, {"solid", 600, 500}, {"player", 32, 150}}));
    control& k = g.ctrl();
    g.runtime->run_frames(15);
    EXPECT_GT(k.image_alpha, 0.2 + 1e-6);
    g.runtime->run_frames(1);
    EXPECT_NEAR(k.image_alpha, 0.2, 1e-6) << "16 steps to 0.2";
    g.runtime->run_frames(20);
    EXPECT_NEAR(k.image_alpha, 0.2, 1e-6);

    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr);
    hero->x = 632, hero->y = 500;
    g.runtime->run_frames(16);
    EXPECT_NEAR(k.image_alpha, 1, 1e-6) << "back to 1 in 16 steps";

    k.event_user(15);
    g.runtime->run_frames(99);
    EXPECT_GT(k.image_alpha, 1e-6);
    g.runtime->run_frames(1);
    EXPECT_NEAR(k.image_alpha, 0, 1e-6) << "hidden after 100 steps";
    g.runtime->run_frames(50);
    EXPECT_LE(k.image_alpha, 1e-6) << "stays hidden with the hero low in the view";
}

TEST(LevelControl, OpensUnderASecondFadeInAndEndsItsConfetti) {
    Game g;
    ASSERT_TRUE(g.enter("hd_level", ""));
    int system = global::particles;
    EXPECT_TRUE(rt::particles().system_exists(system));
    EXPECT_TRUE(rt::particles().type_exists(global::partTypeConfetti));
    EXPECT_TRUE(rt::particles().type_exists(global::partTypeMoreConfetti));
    g.runtime->run_frames(1);
    EXPECT_EQ(rt::count<fadein>(), 2) << "the set-up's fade-in and the controller's, one step behind";
    rt::room_goto("hd_tutorial");
    g.runtime->run_frames(1);
    EXPECT_FALSE(rt::particles().system_exists(system));
    EXPECT_TRUE(rt::particles().system_exists(global::particles)) << "the next level's confetti is its own";
}

TEST(LevelControl, ALevelResumedAfterADetourKeepsItsScoreAndHiddenHud) {
    Game g;
    ASSERT_TRUE(g.enter("hd_level", ""));
    g.runtime->run_frames(1);
    rt::score() = 4200;
    global::coins = 12;
    g.ctrl().event_user(15);
    // The display fitting's detour: the level is kept while the orientation room shows.
    rt::room_set_persistent(true);
    rt::room_goto("rm_flip");
    g.runtime->run_frames(1);
    ASSERT_EQ(rt::room_name(), "rm_flip");
    rt::room_goto("hd_level");
    g.runtime->run_frames(1);
    ASSERT_EQ(rt::room_name(), "hd_level");
    EXPECT_EQ(rt::score(), 4200);
    EXPECT_EQ(global::coins, 12);
    EXPECT_EQ(g.ctrl().dissapear, 1);
}

TEST(LevelSetup, MusicStartsFromMenusAndPlaysOnAcrossRestarts) {
    Game g;
    g.backend.save_file("gamedata.ini", "[save1]\nmute=1\n");
    ASSERT_TRUE(g.enter("hd_level", ""));
    int song = rt::sound("song_pumbo_ninja");
    ASSERT_GE(song, 0);
    auto plays = [&] {
        int n = 0;
        for (const auto& c : g.backend.sound_calls())
            if (c.kind == rt::HeadlessBackend::SoundCall::Kind::play && c.sound == song) {
                ++n;
                EXPECT_TRUE(c.loop);
            }
        return n;
    };
    auto stops = [&] {
        int n = 0;
        for (const auto& c : g.backend.sound_calls())
            if (c.kind == rt::HeadlessBackend::SoundCall::Kind::stop_all) ++n;
        return n;
    };
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(stops(), 1) << "whatever played before (the menu music) stops";
    EXPECT_EQ(g.backend.master_gain(), 0) << "muted: the track runs silently";
    g.runtime->run_frames(5);
    rt::room_restart();
    g.runtime->run_frames(2);
    EXPECT_EQ(plays(), 1) << "a restart keeps the track going";
    EXPECT_EQ(stops(), 1);
}

TEST(LevelSetup, CloudCountByRoom) {
    struct Case { int room; double width; int clouds; };
    const std::vector<Case> cases{
        {room::hd_tutorial, 1000, 4}, {room::hd_tutorial5, 7040, 28}, {room::hd_level, 1120, 4},
        {room::hd_level + 14, 2500, 10}, {room::hd_level + 15, 9000, 0}, {room::hd_level30, 5000, 0},
        {room::menu, 5000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(level_cloud_count(c.room, c.width), c.clouds) << c.room;

    // Clouds that would overlap one already there give way: never more than the count.
    for (int seed = 1; seed <= 5; ++seed) {
        Game g;
        g.runtime->random().set_seed(seed);
        ASSERT_TRUE(g.enter("hd_tutorial", "", {}, 1000));
        EXPECT_LE(rt::count<CloudLevel>(), 4);
        EXPECT_GE(rt::count<CloudLevel>(), 1);
    }
}

TEST(LevelSetup, CloudsDriftLeftAndSmallOnesGoBehind) {
    Game g;
    ASSERT_TRUE(g.enter("hd_level", "", {}, 12000));
    g.runtime->run_frames(1);
    int seen = 0;
    rt::each<CloudLevel>([&](CloudLevel& c) {
        ++seen;
        EXPECT_DOUBLE_EQ(c.spd, -c.scale / 10);
        EXPECT_DOUBLE_EQ(c.image_xscale, c.scale);
        EXPECT_DOUBLE_EQ(c.depth, 10000000 + std::round((1.2 - c.scale) * 10)) << c.scale;
        EXPECT_LE(c.y, 150);
        EXPECT_LE(c.x, 1.1 * 12000);
        double before = c.x;
        c.on_step();
        EXPECT_DOUBLE_EQ(c.x, before + c.spd);
    });
    EXPECT_GT(seen, 10);
}

}  // namespace
