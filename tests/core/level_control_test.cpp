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
#include "core/hide_event.h"
#include "core/player.h"
#include "shell/fadein.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/rooms.h"
#include "tests/core/play_rig.h"

namespace {

// A level room built from placed instances, with the controller and localised texts at hand.
struct Game : PlayRig {
    // Looks the controller up anew at each call and dereferences it unchecked, so a room that
    // holds one must have been entered. A reference kept from it is good only while that instance
    // lives.
    control& ctrl() { return *rt::first<control>(); }
    std::string text(int id) { return std::string(*localization(id)); }
};

TEST(LevelControl, StartOfALevelFromTheSave) {
    // The title is the id of a localised text, not the text itself. Ids rise with the level: 67
    // for the first tutorial and 67 + 2 for the third, 72 for level 1 and 72 + 6 for level 7.
    struct Case {
        const char* room;
        std::string save;
        double lives, score, coins, best, easy;
        int title;
    };
    // The two hd_level7 rows differ mainly in mode. With easy=0 the saved life, score 900 and 31
    // coins are carried in; with easy=1 the same lines are passed over for 2 lives and zeros, and
    // the level's best score is read. A tutorial carries no world score even with easy=0, and a
    // saved life count of -1 starts at 0.
    const std::vector<Case> cases{
        {"hd_tutorial", "", 2, 0, 0, 0, 1, 67},
        {"hd_tutorial", "lives=5\ntutorial 1 best score=700\n", 2, 0, 0, 700, 1, 67},
        {"hd_level", "lives=-1\n", 0, 0, 0, 0, 1, 72},
        {"hd_level7", "easy=0\nworld 2 score=900\nworld 2 coins=31\nlives=1\n", 1, 900, 31, 0, 0, 78},
        {"hd_level7", "easy=1\nworld 2 score=900\nworld 2 coins=31\nlevel 7 best score=50\n", 2, 0, 0, 50, 1, 78},
        {"hd_level", "easy=0\n", 2, 0, 0, 0, 0, 72},
        {"hd_tutorial3", "easy=0\nworld 1 score=900\n", 2, 0, 0, 0, 0, 69},
        // Carried coins that no counter holds carry none; a part coin is cut off.
        {"hd_level", "easy=0\nworld 1 coins=1e10\n", 2, 0, 0, 0, 0, 72},
        {"hd_level", "easy=0\nworld 1 coins=-1e300\n", 2, 0, 0, 0, 0, 72},
        {"hd_level", "easy=0\nworld 1 coins=inf\n", 2, 0, 0, 0, 0, 72},
        {"hd_level", "easy=0\nworld 1 coins=12.75\n", 2, 0, 12, 0, 0, 72},
    };
    for (const Case& c : cases) {
        // Each row gets a game of its own, so that no save or running level reaches it from the
        // row before.
        Game g;
        ASSERT_TRUE(g.enter(c.room, c.save)) << c.room;
        g.runtime->run_frames(1);
        control& k = g.ctrl();
        // The save text is part of the label because several rows share a room and differ only in
        // what was saved.
        std::string label = std::string(c.room) + " / " + c.save;
        EXPECT_EQ(rt::lives(), c.lives) << label;
        EXPECT_EQ(rt::score(), c.score) << label;
        EXPECT_EQ(global::coins, c.coins) << label;
        EXPECT_EQ(k.best_score, c.best) << label;
        EXPECT_EQ(k.easy, c.easy) << label;
        EXPECT_EQ(k.level_text, g.text(c.title)) << label;
    }
}

TEST(LevelControl, SideInsetOnlyOnVeryWideDisplays) {
    struct Case { int w, h; double inset; };
    for (const Case& c : std::vector<Case>{{2400, 1080, 20}, {1920, 1080, 0}, {1200, 1200, 0}}) {
        Game g;
        // The display size has to be set before the room is entered: the inset is read straight
        // afterwards, with no frame run in between.
        g.backend.set_display_size(c.w, c.h);
        ASSERT_TRUE(g.enter("hd_level", ""));
        EXPECT_EQ(g.ctrl().side_inset, c.inset) << c.w << "x" << c.h;
    }
}

// The HUD of a 1200 px room without a view: every text twice, a dark shadow 2 px right
// and down, then white; the left corner shows the lives in a classic run, the best
// score in free play; rooms of the menus draw nothing.
TEST(LevelControl, HudTextsByModeAndDisplay) {
    struct Text { std::string text; double x, y; };
    struct Case {
        const char* room;
        std::string save;
        int display_w;
        std::vector<Text> texts;  // in drawing order, the shadows left out
    };
    // Corner texts keep 30 px from the sides of the 1200 px room, at x 30 and 1170. On the 2400 px
    // wide display the inset of 20 is added, giving 50 and 1150, while the centred texts stay at
    // 600. Level 7 is titled as the second level of world 2, a best score of 700.4 shows as 700,
    // and with easy=2 the left corner stays empty.
    const std::vector<Case> cases{
        {"hd_level", "level 1 best score=700.4\n", 1920,
         {{"World 1 - Level 1", 600, 2}, {"Score:0", 600, 40}, {"Coins:0", 1170, 2}, {"Highscore: 700", 30, 2}}},
        {"hd_level7", "easy=0\nlives=1\nworld 2 score=900\nworld 2 coins=31\n", 1920,
         {{"World 2 - Level 2", 600, 2}, {"Score:900", 600, 40}, {"Coins:31", 1170, 2}, {"Lives: 1", 30, 2}}},
        {"hd_tutorial", "", 2400,
         {{"Tutorial - Level 1", 600, 2}, {"Score:0", 600, 40}, {"Coins:0", 1150, 2}, {"Highscore: 0", 50, 2}}},
        {"hd_level", "easy=2\n", 1920, {{"World 1 - Level 1", 600, 2}, {"Score:0", 600, 40}, {"Coins:0", 1170, 2}}},
        {"level_select", "", 1920, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + (" / " + c.save));
        Game g;
        g.backend.set_display_size(c.display_w, 1080);
        ASSERT_TRUE(g.enter(c.room, c.save));
        g.runtime->run_frames(1);
        std::vector<rt::DrawCommand> drawn;
        for (const rt::DrawCommand& d : g.backend.last_frame())
            if (d.kind == rt::DrawCommand::Kind::text) drawn.push_back(d);
        // Each expected text stands for two commands. The check must stop the test on a mismatch,
        // because the loop indexes the drawn list by pairs; for level_select it demands that no
        // text is drawn at all.
        ASSERT_EQ(drawn.size(), 2 * c.texts.size());
        for (size_t i = 0; i < c.texts.size(); ++i) {
            // Shadow first, then text: the later command is painted on top, so the other order
            // would cover the white letters.
            const rt::DrawCommand& shadow = drawn[2 * i];
            const rt::DrawCommand& text = drawn[2 * i + 1];
            EXPECT_EQ(text.text, c.texts[i].text);
            EXPECT_EQ(shadow.text, c.texts[i].text);
            EXPECT_DOUBLE_EQ(text.x, c.texts[i].x) << text.text;
            EXPECT_DOUBLE_EQ(text.y, c.texts[i].y) << text.text;
            EXPECT_DOUBLE_EQ(shadow.x, c.texts[i].x + 2) << text.text;
            EXPECT_DOUBLE_EQ(shadow.y, c.texts[i].y + 2) << text.text;
            EXPECT_EQ(text.colour, 16777215u);
            // This is 64 in each of the three colour channels, a dark grey.
            EXPECT_EQ(shadow.colour, 4210752u);
            EXPECT_EQ(text.font, rt::font("font_cookies"));
        }
    }
}

// The shop room's controller shows one of its six backdrops, a whole set of layers, at room start.
TEST(LevelControl, ShopShowsOneBackdropAtEachStart) {
    // Layer names do not tell which set they belong to (Tiles_4 goes with Tiles_6 and Tiles_7), so
    // each backdrop is spelled out in full.
    const std::vector<std::vector<std::string>> sets{
        {"Tiles_1", "Tiles_2", "Tiles_3", "Backgrounds_3"},
        {"Tiles_5", "Backgrounds_4"},
        {"Tiles_4", "Tiles_6", "Tiles_7", "Backgrounds_5"},
        {"Tiles_8", "Backgrounds_1"},
        {"Tiles_9", "Backgrounds_2", "Tiles_10", "Instances_1"},
        {"Assets_1", "Tiles_12", "Backgrounds_6"},
    };
    std::string layers;
    int id = 1;
    // Each layer is written as invisible, so one found visible after the start was switched on by
    // the running room. The 19 names take ids 1 to 19, clear of the object layer's 99, and each
    // entry ends in a comma because that layer follows.
    for (const auto& set : sets)
        for (const std::string& name : set)
            layers += "{\"id\":" + std::to_string(id++) + ",\"name\":\"" + name +
                      "\",\"type\":\"tilelayer\",\"width\":1,\"height\":1,\"data\":[0],\"visible\":false},";
    // A map of 150 x 90 tiles of 8 px, 1200 x 720 px, whose only object is the controller.
    const std::string shop = R"({"type":"map","orientation":"orthogonal","width":150,"height":90,"tilewidth":8,)"
                             R"("tileheight":8,"properties":[{"name":"name","type":"string","value":"rm_shop"}],)"
                             R"("tilesets":[],"layers":[)" + layers +
                             R"({"id":99,"name":"Instances","type":"objectgroup","objects":[)"
                             R"({"id":1,"type":"control","x":0,"y":0}]}]})";
    std::vector<bool> chosen(sets.size(), false);
    for (int seed = 1; seed <= 24; ++seed) {
        Game g;
        // The seed must be set before the start, since the backdrop is chosen during it. Fixed
        // seeds also make the set of choices the same on each run.
        g.runtime->random().set_seed(seed);
        g.backend.set_asset("rooms/rm_shop.tmj", shop);
        ASSERT_TRUE(g.runtime->start("rm_shop"));
        int shown = -1;
        for (size_t s = 0; s < sets.size(); ++s) {
            int visible = 0;
            for (const std::string& name : sets[s]) visible += rt::layer_visible(name);
            // A set counts as shown only when complete. A half-visible one, such as Tiles_5
            // without Backgrounds_4, fails here.
            EXPECT_TRUE(visible == 0 || visible == static_cast<int>(sets[s].size())) << "seed " << seed;
            if (visible > 0) {
                EXPECT_EQ(shown, -1) << "two backdrops at seed " << seed;
                shown = static_cast<int>(s);
            }
        }
        // Stops the test before -1 could be used as an index into the chosen list.
        ASSERT_GE(shown, 0) << "no backdrop at seed " << seed;
        chosen[shown] = true;
    }
    // The 24 seeds together must reach all six backdrops, which catches a choice whose range is
    // one short.
    for (size_t s = 0; s < sets.size(); ++s) EXPECT_TRUE(chosen[s]) << "backdrop " << s << " never chosen";
}

TEST(LevelControl, HudFadesNearTheTopAndHidesForGood) {
    Game g;
    // The hero stands high on a ledge at the left and can be moved onto low ground at the right.
    ASSERT_TRUE(g.enter("hd_level", "", {{"solid", 0, 150}, {"solid", 600, 500}, {"player", 32, 150}}));
    control& k = g.ctrl();
    g.runtime->run_frames(15);
    // Going from 1 to 0.2 in 16 equal steps takes 0.05 a step, so about 0.25 is left after 15.
    // Checking both sides of the last step pins the length of the fade.
    EXPECT_GT(k.image_alpha, 0.2 + 1e-6);
    g.runtime->run_frames(1);
    EXPECT_NEAR(k.image_alpha, 0.2, 1e-6) << "16 steps to 0.2";
    g.runtime->run_frames(20);
    // With the hero still high up, 0.2 is a floor, not a point the fade passes through.
    EXPECT_NEAR(k.image_alpha, 0.2, 1e-6);

    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr);
    // The hero is set on the second solid's top edge, y 500, so that he stays low while the HUD
    // fades back.
    hero->x = 632, hero->y = 500;
    g.runtime->run_frames(16);
    EXPECT_NEAR(k.image_alpha, 1, 1e-6) << "back to 1 in 16 steps";

    // The HUD is fully opaque again here, which the count relies on: 100 equal steps of 0.01 take
    // it from 1 to 0, and 99 leave it just visible.
    k.event_user(k_hide_event);
    g.runtime->run_frames(99);
    EXPECT_GT(k.image_alpha, 1e-6);
    g.runtime->run_frames(1);
    EXPECT_NEAR(k.image_alpha, 0, 1e-6) << "hidden after 100 steps";
    g.runtime->run_frames(50);
    // A low hero would otherwise bring the HUD back to 1, as seen above, so this shows that hiding
    // takes precedence. Only an upper bound is checked, which leaves room for rounding below zero.
    EXPECT_LE(k.image_alpha, 1e-6) << "stays hidden with the hero low in the view";
}

TEST(LevelControl, OpensUnderASecondFadeInAndEndsItsConfetti) {
    Game g;
    ASSERT_TRUE(g.enter("hd_level", ""));
    // The handle is copied because the next level puts its own into the same global.
    int system = global::particles;
    EXPECT_TRUE(rt::particles().system_exists(system));
    EXPECT_TRUE(rt::particles().type_exists(global::partTypeConfetti));
    EXPECT_TRUE(rt::particles().type_exists(global::partTypeMoreConfetti));
    g.runtime->run_frames(1);
    EXPECT_EQ(rt::count<fadein>(), 2) << "the set-up's fade-in and the controller's, one step behind";
    rt::room_goto("hd_tutorial");
    // The room change is carried out by running a frame, so the old system may be looked for only
    // after it.
    g.runtime->run_frames(1);
    // This check and the next can both hold only if the new level's handle differs from the old
    // one.
    EXPECT_FALSE(rt::particles().system_exists(system));
    EXPECT_TRUE(rt::particles().system_exists(global::particles)) << "the next level's confetti is its own";
}

TEST(LevelControl, ALevelResumedAfterADetourKeepsItsScoreAndHiddenHud) {
    Game g;
    ASSERT_TRUE(g.enter("hd_level", ""));
    g.runtime->run_frames(1);
    // Neither value could come from a fresh start, where this level has score 0 and no coins.
    rt::score() = 4200;
    global::coins = 12;
    g.ctrl().event_user(k_hide_event);
    // The display fitting's detour: the level is kept while the orientation room shows.
    rt::room_set_persistent(true);
    rt::room_goto("rm_flip");
    g.runtime->run_frames(1);
    // Without this check the test could pass with no detour made, since score and coins would
    // simply never have been touched.
    ASSERT_EQ(rt::room_name(), "rm_flip");
    rt::room_goto("hd_level");
    g.runtime->run_frames(1);
    ASSERT_EQ(rt::room_name(), "hd_level");
    EXPECT_EQ(rt::score(), 4200);
    EXPECT_EQ(global::coins, 12);
    // The controller is looked up again after the return, and the flag shows that the hide event
    // sent before the detour still holds.
    EXPECT_EQ(g.ctrl().dissapear, 1);
}

TEST(LevelSetup, MusicStartsFromMenusAndPlaysOnAcrossRestarts) {
    Game g;
    // The mute setting is written before the level is entered, because the gain is checked right
    // after that, before any frame.
    g.backend.save_file("gamedata.ini", "[save1]\nmute=1\n");
    ASSERT_TRUE(g.enter("hd_level", ""));
    int song = rt::sound("song_pumbo_ninja");
    ASSERT_GE(song, 0);
    // Counts each start of the song since the game was created, so a total that stays at 1 after
    // the restart means no second start. It also checks that each start loops.
    auto plays = [&] {
        int n = 0;
        for (const auto& c : g.backend.sound_calls())
            if (c.kind == rt::HeadlessBackend::SoundCall::Kind::play && c.sound == song) {
                ++n;
                EXPECT_TRUE(c.loop);
            }
        return n;
    };
    // Counts calls that stop all sound. A restart that silenced the track would raise this total
    // even if the song were never started again.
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
    // An unusual pitch marks the running track: a restart that reset it to the normal 1 would show
    // in the last check.
    rt::audio().set_pitch(song, 1.04);  // the hero died under the star power
    rt::room_restart();
    g.runtime->run_frames(2);
    EXPECT_EQ(plays(), 1) << "a restart keeps the track going";
    EXPECT_EQ(stops(), 1);
    EXPECT_DOUBLE_EQ(rt::audio().pitch(song), 1.04) << "at the pitch it has";
}

// The count comes from the room and its width alone, so the first part needs no running game.
TEST(LevelSetup, CloudCountByRoom) {
    struct Case { int room; double width; int clouds; };
    // The counts fit one cloud per 250 px with the remainder dropped: 7040 / 250 = 28.16 gives 28,
    // and 1120 / 250 = 4.48 gives 4. The rows at hd_level + 14 and + 15 mark the last level with
    // clouds and the first without, where even 9000 px gives none.
    const std::vector<Case> cases{
        {room::hd_tutorial, 1000, 4}, {room::hd_tutorial5, 7040, 28}, {room::hd_level, 1120, 4},
        {room::hd_level + 14, 2500, 10}, {room::hd_level + 15, 9000, 0}, {room::hd_level30, 5000, 0},
        {room::menu, 5000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(level_cloud_count(c.room, c.width), c.clouds) << c.room;

    // Clouds that would overlap one already there give way: never more than the count, never two
    // on one another, and with 28 tries in a 7700 x 150 px band some always give way.
    for (int seed = 1; seed <= 5; ++seed) {
        Game g;
        g.runtime->random().set_seed(seed);
        ASSERT_TRUE(g.enter("hd_tutorial", "", {}, 1000));
        EXPECT_LE(rt::count<CloudLevel>(), 4);
        // The first cloud placed finds no other to overlap, so at least one remains whatever the
        // seed.
        EXPECT_GE(rt::count<CloudLevel>(), 1);

        // The counts for the narrow room are taken before this second game is made, because
        // rt::count does not say which game it means.
        Game crowded;
        crowded.runtime->random().set_seed(seed);
        ASSERT_TRUE(crowded.enter("hd_tutorial", "", {}, 7000));
        int clouds = rt::count<CloudLevel>();
        EXPECT_LT(clouds, 28);
        // Asks each remaining cloud whether it touches another at its own place. A cloud does not
        // count as meeting itself, or the check could never hold.
        rt::each<CloudLevel>([](CloudLevel& c) { EXPECT_FALSE(c.place_meeting<CloudLevel>(c.x, c.y)) << c.x; });
    }
}

TEST(LevelSetup, CloudsDriftLeftAndSmallOnesGoBehind) {
    Game g;
    // The great width is there for numbers: 12000 / 250 = 48 tries, so plenty of clouds of
    // differing scale are left after overlaps give way.
    ASSERT_TRUE(g.enter("hd_level", "", {}, 12000));
    g.runtime->run_frames(1);
    int seen = 0;
    rt::each<CloudLevel>([&](CloudLevel& c) {
        ++seen;
        EXPECT_DOUBLE_EQ(c.spd, -c.scale / 10);
        EXPECT_DOUBLE_EQ(c.image_xscale, c.scale);
        // A greater depth lies further back. A cloud of scale 1.2 gets 10000000 and one of 0.8
        // gets (1.2 - 0.8) * 10 = 4 more, which puts the smaller one behind.
        EXPECT_DOUBLE_EQ(c.depth, 10000000 + std::round((1.2 - c.scale) * 10)) << c.scale;
        EXPECT_LE(c.y, 150);
        // Clouds may start up to a tenth of the width beyond the right edge, here as far as 13200,
        // and drift in from there.
        EXPECT_LE(c.x, 1.1 * 12000);
        double before = c.x;
        // The step is called directly, so that the move measured is a single one of the cloud's
        // own: at scale 1 it is 0.1 px to the left.
        c.on_step();
        EXPECT_DOUBLE_EQ(c.x, before + c.spd);
    });
    // Guards against an empty pass, since the checks above would all succeed if there were no
    // clouds to visit.
    EXPECT_GT(seen, 10);
}

}  // namespace
