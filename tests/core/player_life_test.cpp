// The hero's life cycle: the view sized to the display, the activation
// culling and what it keeps, the revive start at a checkpoint with its
// clean-up, and the developer keys that act only with the developer setting.
#include <gtest/gtest.h>

#include <string>

#include "core/checkpoint.h"
#include "shell/globals.h"
#include "tests/core/hero_rig.h"

namespace {

using namespace hero_test;

constexpr int k_key_o = 79, k_key_i = 73;

TEST(PlayerLife, ViewFitsTheDisplay) {
    const struct { int w, h; int view_w, view_h; } cases[] = {
        {1920, 1080, 1280, 720},  // 16:9
        {1920, 1200, 1200, 750},  // 16:10
        {1024, 768, 1200, 900},   // 4:3
        {1280, 1024, 1200, 900},  // 5:4 counts as 4:3
        {2520, 1080, 1680, 720},  // 21:9
    };
    for (const auto& c : cases) {
        Level l;
        l.backend.set_display_size(c.w, c.h);
        l.ground();
        l.hero(400);
        l.frames(2);
        EXPECT_EQ(rt::view().width, c.view_w) << c.w << "x" << c.h;
        EXPECT_EQ(rt::view().height, c.view_h) << c.w << "x" << c.h;
        EXPECT_NEAR(rt::view().border_x, c.view_w / 2.2, 1e-9);
        EXPECT_NEAR(rt::view().border_y, c.view_h / 3.0, 1e-9);
        EXPECT_EQ(rt::overlay_width(), c.view_w);
        EXPECT_EQ(rt::app_surface_height(), c.view_h);
    }
}

// Far from the view, only the kinds the hero keeps stay active.
TEST(PlayerLife, CullingKeepsTheNeighbourhoodAndTheKeptKinds) {
    const struct { const char* kind; double x, y; bool active; bool persistent = false; } cases[] = {
        {"solid", 2000, 500, true},          // inside the window
        {"solid", 2500, 500, false},
        {"solid", 1000, -700, false},        // above it
        {"turnaround", 5000, 500, true},
        {"emptyhd", 5000, 500, true},
        {"piranha", 5000, 500, true},
        {"fadein", 5000, 500, true},         // a level's fade-in never freezes on screen
        {"Transition", 5000, 500, true},
        {"solid", 5000, 500, true, true},    // a persistent one would enter the next room inactive
    };
    for (const auto& c : cases) {
        Level l;
        l.ground();
        l.hero(400);
        rt::Instance* far = rt::create(c.kind, c.x, c.y);
        ASSERT_NE(far, nullptr) << c.kind;
        far->persistent = c.persistent;
        const rt::Id id = far->id();
        l.frames(2);  // the first pass runs one step after the hero's creation
        EXPECT_EQ(rt::exists(id), c.active) << c.kind << " at " << c.x << "," << c.y;
    }
}

TEST(PlayerLife, NoCullingWhilePaused) {
    Level l;
    l.ground();
    l.hero(400);
    const rt::Id far = rt::create<solid>(5000, 500)->id();
    global::pausa = true;
    l.frames(25);
    EXPECT_TRUE(rt::exists(far));
    global::pausa = false;
    l.frames(10);
    EXPECT_FALSE(rt::exists(far));
}

TEST(PlayerLife, ReviveStartsAtTheNearestCheckpointAndClearsActiveEnemies) {
    Level l("hd_level", [](SaveFile& s) {
        s.write("revive", 1);
        s.write("deathxpos", 3400);
        s.write("deathypos", 1700);
    });
    l.ground();
    rt::create<checkpoint>(800, k_ground);
    rt::create<checkpoint>(3000, k_ground);
    npc* near_hero = l.enemy(3300, k_ground);
    npc* near_view = l.enemy(1500, k_ground);
    npc* far = l.enemy(5000, k_ground);
    player* h = l.hero(200);
    EXPECT_DOUBLE_EQ(h->x, 3000);
    EXPECT_EQ(l.save().read("revive", -1), 0);
    l.frames();
    EXPECT_EQ(near_hero->death + near_hero->dead, 2);
    EXPECT_EQ(near_view->death + near_view->dead, 2);
    EXPECT_EQ(far->death + far->dead, 0) << "inactive enemies survive";
}

TEST(PlayerLife, DeveloperKeysActOnlyWithTheDeveloperSetting) {
    for (bool dev : {false, true}) {
        Level l;
        l.runtime->set_dev_mode(dev);
        l.ground();
        player* h = l.hero(400);
        l.frames(2);
        bool changed = false;
        for (int i = 0; i < 6 && !changed; ++i) {
            l.press(k_key_o);
            l.frames();
            l.release(k_key_o);
            l.frames();
            changed = h->spriteidle != 7 || h->costumeheadidle != 63 || h->costumeidle != k_empty_layer;
        }
        EXPECT_EQ(changed, dev) << "O";
        EXPECT_EQ(h->player_choice, 1) << "the random look is not a new choice";

        const int before = rt::room();
        l.press(k_key_i);
        l.frames();
        const int after = rt::room();
        if (dev) {
            EXPECT_GE(after, 15);
            EXPECT_LE(after, 45);
        } else {
            EXPECT_EQ(after, before) << "I";
        }
    }
}

}  // namespace
