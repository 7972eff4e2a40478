// The walker step over real kinds: the ledge scan's depth, rest at the rest
// distance, the death rule, hop heights, the frozen glide, the snail's, the
// piranha's and the beetle's variants, corpse scales, and the flyer form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/block.h"
#include "core/npc_death.h"
#include "core/solid.h"
#include "enemies/beetle.h"
#include "enemies/piranha.h"
#include "enemies/walker_kinds.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// A block that only stands there: its `breakbrick` stays as the walker leaves it.
class still_block final : public block {};
// Handed to Level by the tests that need this block, because a kind has to be registered before it
// can be created.
void add_still_block(rt::Kinds& kinds) { kinds.add<still_block>("still_block", {.sprite = "spr_solid"}); }

template <class K> K* walker_at(double x, double y, int heading) {
    K* w = rt::create<K>(x, y);
    // Set after create, so the heading a test asks for replaces whatever the kind starts with.
    w->gotodir = heading;
    return w;
}

npc_death* only_corpse() {
    EXPECT_EQ(rt::count<npc_death>(), 1);
    return rt::first<npc_death>();
}

TEST(Walker, LedgeScanFindsGroundDownToItsDepthAndTurnsBackBelowIt) {
    struct Case {
        const char* name;
        double drop;  // px from the ledge's top down to the lower ground's top
        bool hops;
    };
    // A slime (ledge value -15, scan depth 32) heading right at the edge of a platform.
    const std::vector<Case> cases{
        {"ground 33 px down is the last probe", 33, true},
        {"ground 34 px down is missed", 34, false},
        {"ground 9 px down", 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.wall(0, k_ground, 1000, 64);
        // The lower ground begins exactly where the platform ends, 4 px ahead of the slime, so the
        // drop is the one thing that varies.
        l.wall(1000, k_ground + c.drop, 1000, 64);
        l.hero(300);
        slime* w = walker_at<slime>(996, k_ground, 1);
        l.frames();
        if (c.hops) {
            EXPECT_EQ(w->gotodir, 1);
            // Gravity adds 0.8 in the same step: -15 + 0.8 = -14.2.
            EXPECT_NEAR(w->y, k_ground - 14.2, 1e-9) << "hops off with gravity acting in the take-off step";
        } else {
            // Turned round and still at the platform's height, so it did not step off first.
            EXPECT_EQ(w->gotodir, -1);
            EXPECT_DOUBLE_EQ(w->y, k_ground);
        }
    }
}

TEST(Walker, RestsBeyondItsRestDistanceOrWithoutAHero) {
    struct Case { const char* name; double gap; bool hero; bool rests; };
    const std::vector<Case> cases{
        {"1000 px", 1000, true, false},
        {"1000.5 px", 1000.5, true, true},
        {"no hero", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        player* hero = c.hero ? l.hero(500) : nullptr;
        rat* w = walker_at<rat>(3000, k_ground, 1);
        // Shifts the rat by what is missing, measured with its own distance_to, so the gap is
        // right whatever point that measures from. The next line makes sure the set-up worked.
        if (hero) w->x += c.gap - w->distance_to(*hero);
        ASSERT_TRUE(!hero || std::abs(w->distance_to(*hero) - c.gap) < 1e-9);
        const double x0 = w->x;
        l.frames();
        if (c.rests) {
            EXPECT_DOUBLE_EQ(w->x, x0);
            EXPECT_DOUBLE_EQ(w->motionspd, 0);
        } else {
            // The first step from rest: its speed grows to 0.15 and it moves by just that. At
            // exactly 1000 px it still walks, so the limit itself belongs to walking.
            EXPECT_DOUBLE_EQ(w->motionspd, 0.15);
            EXPECT_DOUBLE_EQ(w->x, x0 + 0.15);
        }
    }
}

TEST(Walker, DiesAtNoHitPointsOrBelowTheRoomLeavingACorpse) {
    struct Case { const char* name; double floor_top; double hp; bool dies; };
    const std::vector<Case> cases{
        {"hp 0", k_ground, 0, true},
        {"hp 0.5", k_ground, 0.5, false},
        {"standing at the room's height", k_room_h, 3, false},
        {"standing just below it", k_room_h + 0.5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        // Reaches 64 px past the room on both sides. The floor also moves with the case, since a
        // walker standing on it is what puts it at or below the room's height.
        l.wall(-64, c.floor_top, k_room_w + 128, 64);  // no hero: it rests where it stands
        slime* w = walker_at<slime>(1000, c.floor_top, -1);
        w->hp = c.hp;
        const rt::Id id = w->id();
        l.frames();
        // The edges are strict: 0.5 hp is still alive and so is standing exactly at the room's
        // height, while half a pixel lower is death.
        EXPECT_EQ(rt::find(id) == nullptr, c.dies);
        EXPECT_EQ(rt::count<npc_death>(), c.dies ? 1 : 0);
    }
}

TEST(Walker, HopHeightsFollowFromTheLedgeValue) {
    struct Case { double jumpsp; double height; };
    // Each rising step adds 0.8 before it moves. From -5 the steps are 4.2, 3.4, 2.6, 1.8, 1.0 and
    // 0.2, together 13.2. From -15 there are 18 of them, from 14.2 down to 0.6, together 133.2.
    for (const Case& c : std::vector<Case>{{-5, 13.2}, {-10, 57.6}, {-15, 133.2}}) {
        SCOPED_TRACE(c.jumpsp);
        Level l;
        l.ground();
        l.hero(500);
        slime* w = walker_at<slime>(1000, k_ground, -1);
        w->vsp = c.jumpsp;  // as a ledge, wall or marker rule sets it
        // y grows downwards, so the highest point is the smallest value seen.
        double top = w->y;
        for (int i = 0; i < 60; ++i) {
            l.frames();
            top = std::min(top, w->y);
        }
        EXPECT_NEAR(k_ground - top, c.height, 1e-6);
        EXPECT_NEAR(w->y, k_ground, 1) << "lands again (creeping down by whole pixels)";
        EXPECT_EQ(w->grounded, 1);
    }
}

TEST(Walker, AFrozenWalkerGlidesToRestFacingLeft) {
    Level l;
    l.ground();
    // The rat has no hero to walk to, so the speed set next can only run out.
    rat* w = walker_at<rat>(1000, k_ground, 1);  // no hero: it rests
    w->motionspd = 5;
    l.frames(32);
    // The distance fits a loss of 0.15 a step: 4.85 + 4.70 and so on down to 0.20 is 32 steps and
    // 80.8 px. The ten steps after that must add nothing.
    EXPECT_NEAR(w->x, 1080.8, 1e-6);
    l.frames(10);
    EXPECT_NEAR(w->x, 1080.8, 1e-6) << "at rest";
    // It slid to the right the whole time, so its facing does not follow its movement while it
    // rests.
    EXPECT_EQ(w->dir, -1);
    EXPECT_LT(w->image_xscale, 0);
    EXPECT_DOUBLE_EQ(w->hsp, 0);
    EXPECT_DOUBLE_EQ(w->y, k_ground) << "stays on the ground";
}

TEST(Walker, TheArtFollowsTheGroundAndTheFall) {
    Level l;
    l.ground();
    l.hero(500);
    boar* standing = walker_at<boar>(1500, k_ground, -1);
    // Checked before any step: create already finds out whether there is ground below and picks
    // the art to match.
    EXPECT_EQ(standing->grounded, 1);
    EXPECT_EQ(standing->sprite_index, rt::sprite("spr_boar_idle"));
    boar* falling = walker_at<boar>(1200, k_ground - 300, -1);
    EXPECT_EQ(falling->grounded, 0);
    EXPECT_EQ(falling->sprite_index, rt::sprite("spr_boar_idle")) << "its airborne art is its standing art";
    l.frames(3);
    EXPECT_EQ(standing->sprite_index, rt::sprite("spr_boar_walk"));
    // Three steps of 0.8 give a fall of 2.4, just past the limit of 2. The speed of 0 holds that
    // frame instead of letting the animation run on.
    EXPECT_DOUBLE_EQ(falling->image_index, 2) << "falling faster than 2 px a step";
    EXPECT_DOUBLE_EQ(falling->image_speed, 0);
}

TEST(Walker, CorpsesTakeTheScaleTheirKindGives) {
    Level l;
    l.ground();
    l.hero(500);
    snail* s = walker_at<snail>(1500, k_ground, -1);  // own: mirrored when it faced left
    penguin* p = walker_at<penguin>(2000, k_ground, -1);  // none
    piranha* f = rt::create<piranha>(2500, k_ground);   // a fixed half
    // Lets the snail walk and turn its art to the left first. The assertion after it guards this,
    // because the mirrored corpse would prove nothing otherwise.
    l.frames(5);
    ASSERT_LT(s->image_xscale, 0);
    s->death = p->death = f->death = 1;
    // Noted before the deadly step, since the walkers are gone after it. Corpses are told apart by
    // where they lie, which makes their order in the world irrelevant.
    const double sx = s->x, px = p->x;
    l.frames();
    std::vector<npc_death*> corpses;
    rt::each<npc_death>([&](npc_death& c) { corpses.push_back(&c); });
    ASSERT_EQ(corpses.size(), 3u);
    for (npc_death* c : corpses) {
        if (std::abs(c->x - sx) < 10) {
            EXPECT_EQ(c->sprite_index, rt::sprite("spr_snail_dead"));
            EXPECT_DOUBLE_EQ(c->image_xscale, -1);
        } else if (std::abs(c->x - px) < 10) {
            EXPECT_EQ(c->sprite_index, rt::sprite("spr_penguin_dead"));
            // The penguin faced left as well, but its kind passes no scale on, so its corpse is
            // not mirrored.
            EXPECT_DOUBLE_EQ(c->image_xscale, 1);
        } else {
            EXPECT_EQ(c->sprite_index, rt::sprite("spr_piranha_dead"));
            EXPECT_DOUBLE_EQ(c->image_xscale, 0.5);
            EXPECT_DOUBLE_EQ(c->image_yscale, 0.5);
        }
    }
}

TEST(Walker, WalksOffOrStallsByItsLedgeValue) {
    Level l;
    l.wall(0, k_ground, 1000, 64);
    // The lower ground is 200 px down, which is still within the mummy's scan although the slime
    // above gives up at 34. The wall on it starts at 1300 and is there to stop the mummy after it
    // lands.
    l.wall(1000, k_ground + 200, 2000, 64);
    l.wall(1300, k_ground + 200 - 128, 64, 128);
    l.hero(300);
    mummy* m = walker_at<mummy>(990, k_ground, 1);  // ledge value 3: no hop
    l.frames();
    EXPECT_EQ(m->gotodir, 1) << "ground within its scan: it walks off";
    // Time enough to fall, cross the lower ground and reach the wall.
    l.frames(250);
    EXPECT_EQ(m->gotodir, 1) << "pressed against the wall";
    EXPECT_NEAR(m->y, k_ground + 200, 1);
    EXPECT_LT(m->x, 1300);
    const double x = m->x;
    l.frames(30);
    // Exactly the same x after 30 more steps: it neither creeps on nor turns round at a wall.
    EXPECT_DOUBLE_EQ(m->x, x) << "stalls there";
}

TEST(Walker, TheSnailTurnsAtEveryDropAndBumpsNoBlock) {
    {
        SCOPED_TRACE("a 2 px drop 12 px ahead");
        Level l;
        l.wall(0, k_ground, 1000, 64);
        l.wall(1000, k_ground + 2, 1000, 64);
        l.hero(300);
        // 989 + 12 = 1001 is past the edge at 1000, where the ground is 2 px lower. Even that
        // small a step down turns it, without a hop.
        snail* near = walker_at<snail>(989, k_ground, 1);
        l.frames();
        EXPECT_EQ(near->gotodir, -1);
    }
    {
        SCOPED_TRACE("covered 12 px ahead");
        Level l;
        l.wall(0, k_ground, 1000, 64);
        l.hero(300);
        // 987 + 12 = 999 is still over the platform, so it walks on.
        snail* s = walker_at<snail>(987, k_ground, 1);
        l.frames();
        EXPECT_EQ(s->gotodir, 1);
    }
    {
        SCOPED_TRACE("head bumps");
        Level l(add_still_block);
        l.ground();
        l.hero(700);
        // Each block's bottom 2 px above the walker's box (snail 56 px tall, shroom2 88).
        still_block* over_snail = rt::create<still_block>(968, k_ground - 56 - 2 - 64);
        still_block* over_shroom = rt::create<still_block>(1368, k_ground - 88 - 2 - 64);
        snail* s = walker_at<snail>(1000, k_ground, -1);
        shroom2* m = walker_at<shroom2>(1400, k_ground, -1);
        // After gravity the first step still rises 2.2 px for the snail and 4.2 for the shroom,
        // both more than the 2 px of room, so each meets its block at once.
        s->vsp = -3;
        m->vsp = -5;
        l.frames();
        EXPECT_DOUBLE_EQ(s->vsp, 0) << "the snail stopped at the ceiling";
        EXPECT_EQ(over_snail->breakbrick, 0);
        // Both are stopped by the block, but the shroom also marks it as hit and the snail leaves
        // it alone.
        EXPECT_EQ(over_shroom->breakbrick, 1);
        EXPECT_DOUBLE_EQ(m->vsp, 0) << "stopped at the ceiling";
    }
}

TEST(Walker, ThePiranhaLandsOnBlocksOnlyNeverDiesOfFallingAndKeepsItsArt) {
    Level l(add_still_block);
    l.ground();
    l.hero(1900);
    // It has only the solid ground below it and has to fall through that, while the other one
    // starts above a block.
    piranha* falls = rt::create<piranha>(1500, k_ground - 200);
    rt::create<still_block>(1968, k_ground - 64);
    piranha* on_block = rt::create<piranha>(2000, k_ground - 100);
    EXPECT_DOUBLE_EQ(falls->image_xscale, 0.5);
    const rt::Id id = falls->id();
    l.frames(200);
    ASSERT_NE(rt::find(id), nullptr) << "below the room and alive";
    // A slime this far down would be dead, so this is what shows that the piranha is exempt from
    // that rule.
    EXPECT_GT(falls->y, k_room_h);
    EXPECT_DOUBLE_EQ(falls->image_xscale, 0.5);
    EXPECT_DOUBLE_EQ(on_block->image_xscale, 0.5);
    EXPECT_DOUBLE_EQ(on_block->hsp, 0);
    EXPECT_EQ(on_block->grounded, 1) << "on the block";
    // The block's top is 64 px above the ground.
    EXPECT_NEAR(on_block->y, k_ground - 64, 1);
    EXPECT_EQ(rt::count<npc_death>(), 0);
}

TEST(Walker, ThePiranhaLeapsOffItsBlockAndComesBack) {
    Level l(add_still_block);
    l.ground();
    l.hero(1400);  // near enough below that it never rests at the top
    rt::create<still_block>(1468, k_ground - 64);
    l.wall(1532, k_ground - 128, 64, 128);
    piranha* p = rt::create<piranha>(1515, k_ground - 64);
    p->gotodir = 1;  // the wall 8 px ahead makes it leap
    double top = p->y;
    bool back = false;
    for (int i = 0; i < 200 && !back; ++i) {
        l.frames();
        top = std::min(top, p->y);
        // The first steps are left out, because it may still count as standing on the block before
        // the leap has begun.
        back = i > 5 && p->grounded == 1;
    }
    // Gravity of 0.8 again: 39.2 + 38.4 and so on down to 0.8 is 49 steps, averaging 20, which
    // makes 980.
    EXPECT_NEAR(k_ground - 64 - top, 980, 1e-6) << "a -40 leap";
    EXPECT_TRUE(back);
    EXPECT_NEAR(p->y, k_ground - 64, 1);
}

TEST(Walker, TheBeetleAttacksTenStepsAfterTheLastContactAndComesBackWhole) {
    Level l;
    l.ground();
    player* hero = l.hero(1200, 3);
    hero->damaged = 1;  // blinking: the contact hurts nobody
    hero->alarm[player::k_blink_alarm] = 100000;
    beetle* b = rt::create<beetle>(1200, k_ground);
    const rt::Id id = b->id();
    // Lowered so that the full 20 at the end can only come from the return.
    b->hp = 7;
    for (int i = 0; i < 30; ++i) {
        // Keeps the hero on the beetle as it moves. 30 steps are three times the delay, so contact
        // has to keep starting the countdown over, or the attack would come during the loop.
        hero->x = rt::find(id)->x;
        l.frames();
        ASSERT_TRUE(rt::find<beetle>(id)) << "not during the contact";
    }
    hero->x = 300;
    // Nine steps without contact are still too few. The tenth, on its own below, is the one that
    // switches it.
    l.frames(9);
    EXPECT_TRUE(rt::find<beetle>(id));
    l.frames();
    ASSERT_TRUE(rt::find<beetle_attack>(id)) << "10 steps after the last contact";
    for (int i = 0; i < 100 && rt::find<beetle_attack>(id); ++i) l.frames();
    beetle* back = rt::find<beetle>(id);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->hp, 20);
    EXPECT_EQ(back->gotodir, -1);
}

TEST(Walker, ABeetleAttackingInTheAirHangsThereThenFalls) {
    Level l;
    l.ground();
    l.hero(300);
    beetle* b = rt::create<beetle>(1500, k_ground - 300);
    const rt::Id id = b->id();
    // Starts the attack on the next step with no hero near, while the beetle is still high above
    // the ground.
    b->alarm[beetle::k_attack_alarm] = 1;
    l.frames();
    ASSERT_TRUE(rt::find<beetle_attack>(id));
    // Taken after the switch, since the step before it may already have let it fall a little.
    const double y = rt::find(id)->y;
    l.frames(5);
    EXPECT_DOUBLE_EQ(rt::find(id)->y, y);
    for (int i = 0; i < 100 && rt::find<beetle_attack>(id); ++i) l.frames();
    ASSERT_TRUE(rt::find<beetle>(id));
    l.frames(3);
    // Gravity acts again as soon as it is a plain beetle.
    EXPECT_GT(rt::find(id)->y, y);
}

TEST(Flyer, RisesOverGroundAheadAndStaysAtWalls) {
    {
        SCOPED_TRACE("floor 20 px below the point ahead");
        Level l;
        l.ground();
        l.wall(0, k_ground - 600, k_room_w, 64);  // a ceiling
        l.hero(900);
        vulture* v = walker_at<vulture>(1500, k_ground - 20, -1);
        l.frames();
        // It climbs 5 px a step while there is ground just below the point ahead: 20, then 25,
        // then 30 px above it.
        EXPECT_DOUBLE_EQ(v->y, k_ground - 25);
        l.frames();
        EXPECT_DOUBLE_EQ(v->y, k_ground - 30);
        l.frames(200);
        EXPECT_DOUBLE_EQ(v->vsp, 0) << "a ceiling stops it";
        // The ceiling is 64 px thick, so its underside is at k_ground - 536. 200 steps of 5 px
        // would carry the vulture well past that if it were not stopped.
        EXPECT_NEAR(v->box().top, k_ground - 600 + 64, 1) << "up against it";
    }
    {
        SCOPED_TRACE("100 px above open ground, a wall ahead");
        Level l;
        l.ground();
        // As high as the room, so it cannot be flown over. Its right face is at 1264, which the
        // distance below is measured from.
        l.wall(1200, 0, 64, k_room_h);
        l.hero(1800);
        vulture* v = walker_at<vulture>(1500, k_ground - 100, -1);
        l.frames(200);
        // The same flyer and heading, but at 100 px the ground is too far below to make it climb.
        EXPECT_DOUBLE_EQ(v->y, k_ground - 100) << "flies level";
        const double x = v->x;
        EXPECT_LT(x - 1264, 64) << "reached the wall";
        l.frames(60);
        EXPECT_DOUBLE_EQ(v->x, x) << "stays there";
        // Unlike a slime at a deep drop, it does not turn back but keeps pressing against the
        // wall.
        EXPECT_EQ(v->gotodir, -1);
        EXPECT_EQ(v->sprite_index, rt::sprite("spr_vulture")) << "its kind's own art";
    }
}

}  // namespace
