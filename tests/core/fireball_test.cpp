// The hero's shot: its look by the equipped power, what a hit does to an
// enemy at each fire skill, and its end at a wall or after 100 steps.
#include <gtest/gtest.h>

#include <string>

#include "core/fireball.h"
#include "core/hit.h"
#include "tests/core/hero_rig.h"

namespace {

using namespace hero_test;

// Checks the shot at three points: its sprite and scale right after creation, its effect on an
// enemy, and the spark it leaves when it ends. This helper gives most tests a hero at x 400,
// settled on the ground for two steps so that it can fire at once. Shots are fired by pressing k_z
// and stepping, or created directly when only the look matters. Power and skill come from the
// save, which is written as the Level is built.
player* standing_hero(Level& l) {
    l.ground();
    player* h = l.hero(400);
    l.frames(2);
    return h;
}

TEST(Fireball, LookFollowsThePowerAndTheHerosFacing) {
    const struct { int bullet; const char* sprite; double scale; } looks[] = {
        {0, "sprFireball", 0.8}, {1, "sprFootball", 1}, {2, "sprTennis", 0.8}, {3, "sprSnowball", 0.8},
        {4, "sprKunai", 1},      {5, "sprShuriken", 0.8}, {6, "sprPlasma", 0.8},
        {7, "sprFireball", 0.8},  // out of range in the save: the default power
    };
    for (const auto& c : looks) {
        for (int dir : {1, 0}) {
            Level l("hd_level", [&](SaveFile& s) { s.write("bullet", c.bullet); });
            player* h = standing_hero(l);
            // The facing must be set before the shot is created, since the look is read without a
            // step in between.
            h->dir = dir;
            fireball* f = rt::create<fireball>(h->x, h->y - 40);
            EXPECT_EQ(f->sprite_index, rt::sprites().index(c.sprite)) << c.bullet;
            // Facing left mirrors the sprite through a negative x scale; the y scale stays
            // positive.
            EXPECT_DOUBLE_EQ(f->image_xscale, dir == 1 ? c.scale : -c.scale) << c.bullet;
            EXPECT_DOUBLE_EQ(f->image_yscale, c.scale) << c.bullet;
        }
    }
}

TEST(Fireball, HitHurtsByTheFireSkillAndTurnsTheEnemy) {
    // Damage is one plus the fire skill: skill 3 takes 4 from 10 and leaves 6.
    const struct { int fire; double hp_after; } cases[] = {{0, 9}, {3, 6}, {6, 3}};
    for (const auto& c : cases) {
        Level l("hd_level", [&](SaveFile& s) { s.write("fire upgrade", c.fire); });
        standing_hero(l);
        npc* e = l.enemy(700, k_ground);
        e->hp = 10;
        // Speed and direction start at values other than those expected, so the hit must have
        // changed them.
        e->hsp = 3;
        e->gotodir = 1;
        rt::score() = 0;
        l.press(k_z);
        // Stops on the very step of the hit, before later steps can alter the recoil and contact
        // values checked below.
        for (int f = 0; f < 40 && e->damaged == 0; ++f) l.frames();
        EXPECT_EQ(e->hp, c.hp_after) << c.fire;
        EXPECT_EQ(e->contdamg, 10);
        EXPECT_EQ(e->hsp, 0);
        EXPECT_EQ(e->vsp, -2);
        EXPECT_EQ(e->gotodir, -1) << "toward the side the shot came from";
        EXPECT_EQ(rt::score(), 300);
        EXPECT_FALSE(rt::exists<fireball>()) << "the first hit removes the shot";
        EXPECT_TRUE(rt::exists<hit>()) << "and leaves a spark";
    }
}

TEST(Fireball, GoesAtAWallOrAfterAHundredSteps) {
    {
        Level l;
        standing_hero(l);
        l.put(600, k_ground - 200, 64, 200);
        l.press(k_z);
        l.frames();
        for (int f = 0; f < 20 && rt::exists<fireball>(); ++f) l.frames();
        EXPECT_FALSE(rt::exists<fireball>());
        EXPECT_TRUE(rt::exists<hit>());
    }
    {
        Level l;
        standing_hero(l);
        l.press(k_z);
        l.frames();  // fired
        // The firing step isn't counted: after 99 more the shot still flies, and the hundredth
        // ends it with the same spark as a wall.
        l.frames(99);
        EXPECT_TRUE(rt::exists<fireball>());
        l.frames();
        EXPECT_FALSE(rt::exists<fireball>());
        EXPECT_TRUE(rt::exists<hit>());
    }
}

TEST(Fireball, TheHeroFiresAgainTwentyStepsAfterAShot) {
    Level l;
    standing_hero(l);
    l.press(k_z);
    l.frames();
    ASSERT_EQ(rt::count<fireball>(), 1);
    int second = -1;
    for (int f = 1; f <= 30 && second < 0; ++f) {
        // Presses fall on even steps only, so a second shot at 20 means that the press at 18 was
        // refused. The first shot is still flying then, which makes the count 2.
        if (f % 2) l.release(k_z);
        else l.press(k_z);  // a fresh press every other step
        l.frames();
        if (rt::count<fireball>() == 2) second = f;
    }
    EXPECT_EQ(second, 20);
}

}  // namespace
