// Blocks, platforms and traps: each block kind's reaction to a bump by the
// hero's size (one table), the used block's knock, the platforms' and saws'
// reversal, the saws' and kill zones' kill, the falling brick, the laser
// switch, the spring's rest and the brick pieces' way out of the room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/block.h"
#include "core/brick_1up.h"
#include "core/brick_poweruphd.h"
#include "core/brickhd.h"
#include "core/brickhd_star.h"
#include "core/brokenblock.h"
#include "core/brokenblock2.h"
#include "core/coinblockhd.h"
#include "core/coinblockhd_powerup.h"
#include "core/deactivate_laser.h"
#include "core/emptyhd.h"
#include "core/falling_brick.h"
#include "core/hard_brick.h"
#include "core/instadeath.h"
#include "core/laser.h"
#include "core/laser_crash.h"
#include "core/movingh.h"
#include "core/movinghsaw.h"
#include "core/movingv.h"
#include "core/movingvsaw.h"
#include "core/player_death.h"
#include "core/spring.h"
#include "core/turnaround.h"
#include "core/npc.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// Puts one or a few objects into a fresh Level, triggers them through their own fields or by
// contact, steps the world with l.frames() and reads the result from the rt registry. A bump is
// simulated by setting breakbrick to 1, so most block tests need no jumping hero. Objects may be
// replaced or destroyed during a step, so tests keep an id and look the object up again where that
// can happen. Creation order matters in places, because it decides which object steps first and
// which beam counts as the first.
constexpr double k_bx = 1200, k_by = 700;  // the bumped block, in the air well right of the hero

// The size is the hero's hp: small is 0 and big is 1. With none, no player exists at all, and the
// blocks must still cope with that.
enum class Hero { none, small, big };

// Kinds are looked up by name so that the tables below can hold them as plain strings.
rt::Instance* first_named(const char* kind) { return rt::world().first(rt::kinds().find(kind)); }
int count_named(const char* kind) { return rt::world().count(rt::kinds().find(kind)); }

// One row of the bump table. stays_bumped and used exclude each other; when both are false the
// block must be gone with nothing in its place. A null string means that the effect must not
// happen, and this is checked as well.
struct BumpCase {
    const char* name;
    std::function<block*()> make;
    Hero hero;
    bool stays_bumped;     // still in place and bumped (the hard brick without a big hero)
    bool used;             // a used block stands in its place
    const char* pieces;    // piece kind, four of them, or null
    const char* released;  // pickup kind released, or null
    double rx, ry;         // where the pickup was created
    const char* sound;     // played once at priority 10, or null
    int coins;             // level coins, wallet and hundreds of points paid
};

// Returns a factory instead of a block, because the table is built before any Level exists. Each
// block is then created inside its own case's world, after the hero.
template <class T> std::function<block*()> make() {
    return [] { return rt::create<T>(k_bx, k_by); };
}

TEST(Blocks, BumpReactionsByHeroSize) {
    const double candy_x = k_bx, candy_y = k_by - 64;
    // The shot power-up is compared by where it stands after the step: 1200 - 3 + 32 = 1229 across
    // and 700 - 69 + 30 = 661 down.
    const double shot_x = k_bx - 3 + 32, shot_y = k_by - 69 + 30;  // the shot power-up moves itself
    const std::vector<BumpCase> cases{
        {"coin block", make<coinblockhd>(), Hero::big, false, true, nullptr, "coinuphd", k_bx, k_by, "sfx_coin", 1},
        {"brick, small hero", make<brickhd>(), Hero::small, false, false, "brokenblock", nullptr, 0, 0, "sfx_break", 0},
        {"brick, no hero", make<brickhd>(), Hero::none, false, false, "brokenblock", nullptr, 0, 0, "sfx_break", 0},
        {"hard brick, big hero", make<hard_brick>(), Hero::big, false, false, "brokenblock2", nullptr, 0, 0,
         "sfx_break", 0},
        {"hard brick, small hero", make<hard_brick>(), Hero::small, true, false, nullptr, nullptr, 0, 0, nullptr, 0},
        {"hard brick, no hero", make<hard_brick>(), Hero::none, true, false, nullptr, nullptr, 0, 0, nullptr, 0},
        {"power-up brick, small hero", make<brick_poweruphd>(), Hero::small, false, true, nullptr, "powerup_hd",
         candy_x, candy_y, "sfx_break", 0},
        {"power-up brick, big hero", make<brick_poweruphd>(), Hero::big, false, true, nullptr, "powerup_shoot",
         shot_x, shot_y, "sfx_break", 0},
        {"power-up brick, no hero", make<brick_poweruphd>(), Hero::none, false, true, nullptr, "powerup_hd", candy_x,
         candy_y, "sfx_break", 0},
        {"power-up block, small hero", make<coinblockhd_powerup>(), Hero::small, false, true, nullptr, "powerup_hd",
         candy_x, candy_y, "sfx_break", 0},
        {"power-up block, big hero", make<coinblockhd_powerup>(), Hero::big, false, true, nullptr, "powerup_shoot",
         shot_x, shot_y, "sfx_break", 0},
        {"1-up brick, small hero", make<brick_1up>(), Hero::small, false, true, nullptr, "powerup_shoot", shot_x,
         shot_y, "sfx_break", 0},
        {"star brick", make<brickhd_star>(), Hero::small, false, true, nullptr, "star", candy_x, candy_y, "sfx_break",
         0},
    };
    for (const BumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        if (c.hero != Hero::none) l.hero(400, c.hero == Hero::big ? 1 : 0);
        block* b = c.make();
        // Id and kind are saved while the block is surely alive, since the bump may destroy it and
        // leave the pointer dangling.
        const rt::Id id = b->id();
        const rt::KindId kind = b->kind();
        // One step at rest before the bump, so the reaction seen afterwards comes from breakbrick
        // and not from creation.
        l.frames();
        b->breakbrick = 1;
        l.frames();

        rt::Instance* left = rt::find(id);
        if (c.stays_bumped) {
            ASSERT_NE(left, nullptr);
            EXPECT_EQ(left->kind(), kind);
            // The bump stays pending on a hard brick that doesn't burst.
            // HardBrickBurstsOnceTheHeroIsBigAgain relies on this.
            EXPECT_EQ(left->as<block>()->breakbrick, 1);
        } else if (c.used) {
            // The coin block leaves a new used block; the others turn into one.
            emptyhd* used = rt::instance_position<emptyhd>(k_bx + 32, k_by + 32);
            ASSERT_NE(used, nullptr);
            EXPECT_EQ(rt::count<emptyhd>(), 1);
            // Counting block includes the kinds derived from it, so the used block itself accounts
            // for the one.
            EXPECT_EQ(rt::count<block>(), 1) << "the bumped block is gone";
            EXPECT_DOUBLE_EQ(used->x, k_bx);
            EXPECT_DOUBLE_EQ(used->y, k_by);
        } else {
            EXPECT_EQ(left, nullptr);
            EXPECT_EQ(rt::count<block>(), 0);
        }
        // A row with pieces expects exactly four of that kind. A row without them expects none of
        // either kind.
        EXPECT_EQ(c.pieces ? count_named(c.pieces) : rt::count<brokenblock>() + rt::count<brokenblock2>(),
                  c.pieces ? 4 : 0);
        if (c.released) {
            rt::Instance* p = first_named(c.released);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(count_named(c.released), 1);
            const bool moves_itself = std::string(c.released) == "powerup_shoot";
            // xstart and ystart keep the creation point even if the pickup has moved during the
            // step, so the other kinds are compared by those.
            EXPECT_DOUBLE_EQ(moves_itself ? p->x : p->xstart, c.rx);
            EXPECT_DOUBLE_EQ(moves_itself ? p->y : p->ystart, c.ry);
        }
        for (const char* pickup : {"powerup_hd", "powerup_shoot", "star", "coinuphd"})
            if (!c.released || std::string(pickup) != c.released) EXPECT_EQ(count_named(pickup), 0) << pickup;
        // Starts at 0 so that a priority which is never filled in can't pass as 10.
        int priority = 0;
        if (c.sound) {
            EXPECT_EQ(l.plays(c.sound, &priority), 1) << c.sound;
            EXPECT_EQ(priority, 10);
        }
        // The sum over both sounds shows that the block didn't play the other one as well; silent
        // rows need 0.
        EXPECT_EQ(l.plays("sfx_break") + l.plays("sfx_coin"), c.sound ? 1 : 0);
        EXPECT_EQ(global::coins, c.coins);
        EXPECT_EQ(l.money(), c.coins);
        // One coin is worth 100 points, so the same column checks level coins, wallet and score.
        EXPECT_EQ(rt::score(), 100.0 * c.coins);
    }
}

TEST(Blocks, HardBrickBurstsOnceTheHeroIsBigAgain) {
    Level l;
    l.ground();
    player* hero = l.hero(400, 0);
    const rt::Id hero_id = hero->id();
    hard_brick* b = rt::create<hard_brick>(k_bx, k_by);
    b->breakbrick = 1;
    // Five steps with a small hero prove that the brick waits. breakbrick is not set again below,
    // so the burst comes from this first bump.
    l.frames(5);
    EXPECT_EQ(rt::count<hard_brick>(), 1);
    // The hero is fetched again by id, because a player pointer need not stay valid across steps.
    rt::find<player>(hero_id)->hp = 1;
    l.frames();
    EXPECT_EQ(rt::count<hard_brick>(), 0);
    EXPECT_EQ(rt::count<brokenblock2>(), 4);
}

TEST(Blocks, BrickPiecesFlyApartAndLeaveBelowTheRoom) {
    Level l;
    // Placed 200 px above the room's lower edge so that the pieces can rise, fall and leave within
    // the 200 steps allowed below.
    brickhd* b = rt::create<brickhd>(k_bx, k_room_h - 200);
    b->breakbrick = 1;
    l.frames();
    std::vector<brokenblock*> pieces;
    // The checks pair the k-th visited piece with image k and spread k, so they depend on pieces
    // being visited in creation order.
    rt::each<brokenblock>([&](brokenblock& p) { pieces.push_back(&p); });
    ASSERT_EQ(pieces.size(), 4u);
    const double spread[4] = {-1.5, -0.5, 0.5, 1.5};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(pieces[k]->image_index, k);
        EXPECT_DOUBLE_EQ(pieces[k]->hspeed, spread[k]);
        const double launched = pieces[k]->vspeed - 0.6;  // gravity was added once after the first move
        EXPECT_GE(launched, -15);
        EXPECT_LT(launched, -6);
        EXPECT_EQ(pieces[k]->sprite_index, rt::sprite("spr_brokenbrickhd"));
    }
    // They fall out of the room, stay while less than 50 px under it, then go.
    bool seen_below = false;
    for (int f = 0; f < 200 && rt::count<brokenblock>() > 0; ++f) {
        l.frames();
        rt::each<brokenblock>([&](brokenblock& p) {
            if (p.y > k_room_h) seen_below = true;
            // Undoes the last move to get the height before it: the step moved by vspeed - 0.6,
            // then gravity was added. A piece now at 60 px under the room with vspeed 12.6 was at
            // 48 px before and could still be there; one that had already been past 50 should have
            // gone.
            EXPECT_LE(p.y - p.vspeed + 0.6, k_room_h + 50) << "kept after it passed 50 px under the room";
        });
    }
    EXPECT_TRUE(seen_below);
    EXPECT_EQ(rt::count<brokenblock>(), 0);
}

TEST(Blocks, UsedBlockKnocksTenStepsWithItsSoundExceptTheFirstAfterACoin) {
    Level l;
    l.ground();
    l.hero(400);
    coinblockhd* coin = rt::create<coinblockhd>(k_bx, k_by);
    coin->breakbrick = 1;
    l.frames();  // pays, leaves a silent, knocking used block
    // The coin block is destroyed by its payout, so from here on only the new used block is
    // followed.
    emptyhd* used = rt::first<emptyhd>();
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->breakbrick, 1);
    EXPECT_EQ(used->mute, 1);
    l.frames(10);
    EXPECT_EQ(used->breakbrick, 1) << "the knock lasts 10 steps";
    // The knock ends on the eleventh step after the payout, and mute clears one step later still.
    // The order keeps the whole first knock silent.
    l.frames();
    EXPECT_EQ(used->breakbrick, 0);
    l.frames();
    EXPECT_EQ(used->mute, 0);
    EXPECT_DOUBLE_EQ(used->image_index, 0);
    EXPECT_EQ(l.plays("sfx_hit"), 0);

    // Later bumps pay nothing and knock with sfx_hit.
    used->breakbrick = 1;
    // Twelve steps cover the 10-step knock and its end. A sound count of 1 also shows that sfx_hit
    // isn't repeated on each knocking step.
    l.frames(12);
    EXPECT_EQ(l.plays("sfx_hit"), 1);
    EXPECT_EQ(used->breakbrick, 0);
    EXPECT_EQ(global::coins, 1);
    EXPECT_EQ(l.money(), 1);
    EXPECT_EQ(rt::count<emptyhd>(), 1);
}

TEST(Blocks, WhatStandsOnABumpedBlockIsThrownUp) {
    struct Case { const char* name; std::function<block*()> make; int hero_hp; bool bumped; bool thrown; };
    // A hard brick under a small hero doesn't burst, so it stays in place and has to throw what
    // stands on it just as a used block does.
    const std::vector<Case> cases{
        {"used block knocking", make<emptyhd>(), 1, true, true},
        {"used block at rest", make<emptyhd>(), 1, false, false},
        {"hard brick bumped under a small hero", make<hard_brick>(), 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        block* b = c.make();
        const double top = b->box().top, left = b->box().left;
        // The hero's feet are put on the top edge, 32 px in, which is the middle of the block.
        player* hero = rt::create<player>(left + 32, top);
        hero->hp = c.hero_hp;
        l.frames();  // settles on the block
        ASSERT_EQ(hero->grounded, 1);
        // Bumped only after the hero is known to be grounded, since the throw applies to what
        // already stands on the block.
        if (c.bumped) b->breakbrick = 1;
        l.frames();
        EXPECT_EQ(hero->thrown, c.thrown ? 1 : 0);
        if (c.thrown) EXPECT_LT(hero->y, top) << "thrown up at -5";
        else EXPECT_DOUBLE_EQ(hero->y, top);
    }
}

// Frames until the mover's horizontal step turns negative (-1 if it never does), and its furthest x.
struct Travel { int reversed_at = -1; double max_x = 0; };
// Steps one frame at a time, because both the furthest x and the first reversal would be lost in a
// longer jump. Later reversals don't overwrite the first.
template <class T> Travel run_right(Level& l, T* mover, int frames) {
    Travel r{-1, mover->x};
    for (int f = 1; f <= frames; ++f) {
        l.frames();
        r.max_x = std::max(r.max_x, mover->x);
        if (mover->xmov < 0 && r.reversed_at < 0) r.reversed_at = f;
    }
    return r;
}

TEST(Blocks, PlatformsReverseAtSolidsAndMarkersSawsOnlyAtMarkers) {
    // The platform's box is 192 px wide at scale 0.3; the saw's 108 px around its centre.
    struct Case { const char* name; bool saw; bool marker; double gap; int reversed_at; double max_x; };
    // Platforms move 2 px a step: 1002, 1004, 1006, then the fourth step turns. A 7 px gap gives
    // the same result, since the next move to 1008 would overlap the wall by 1 px. Saws move 4 px
    // a step, reach 1008 after two steps and turn on the third; with only a wall ahead they cover
    // 160 px in 40 steps.
    const std::vector<Case> cases{
        {"platform at a wall 6 px ahead", false, false, 6, 4, 1006},
        {"platform at a wall 7 px ahead", false, false, 7, 4, 1006},
        {"platform at a marker 6 px ahead", false, true, 6, 4, 1006},
        {"saw at a marker 8 px ahead", true, true, 8, 3, 1008},
        {"saw through a wall", true, false, 8, -1, 1000 + 4 * 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        rt::Instance* mover;
        double right_edge;
        if (c.saw) {
            mover = rt::create<movinghsaw>(1000, 500);
            // A saw's x is the centre of its box, so half the width is added. A platform's x is
            // its left edge, so it needs the full 192.
            right_edge = 1000 + 54;
        } else {
            mover = rt::create<movingh>(1000, 500);
            right_edge = 1000 + 192;
        }
        // The marker is stretched downwards from y 400 so that the mover at y 500 can't pass
        // beneath it. The wall is tall for the same reason.
        if (c.marker) rt::create<turnaround>(right_edge + c.gap, 400)->image_yscale = 4;
        else l.wall(right_edge + c.gap, 400, 64, 256);
        const Travel r = c.saw ? run_right(l, static_cast<movinghsaw*>(mover), 40)
                            : run_right(l, static_cast<movingh*>(mover), 40);
        EXPECT_EQ(r.reversed_at, c.reversed_at);
        EXPECT_DOUBLE_EQ(r.max_x, c.max_x);
    }
}

TEST(Blocks, VerticalPlatformAndSawTurnOnTheirOwnAxis) {
    Level l;
    movingv* platform = rt::create<movingv>(1000, 500);
    movingvsaw* saw = rt::create<movingvsaw>(2000, 500);
    l.wall(900, 533 + 4, 400, 64);           // 4 px under the platform's bottom
    rt::create<turnaround>(1940, 554 + 8);   // 8 px under the saw's box
    l.wall(1900, 554 + 2, 64, 64);           // a wall the saw ignores
    // The platform goes 502, 504, then turns and moves back to 502 in the same step. The saw goes
    // 504, 508 and back to 504, having passed into the wall 2 px below it. Its angle of 15 is 5
    // degrees for each of the three steps.
    l.frames(3);
    EXPECT_DOUBLE_EQ(platform->y, 502);
    EXPECT_DOUBLE_EQ(platform->ymov, -2);
    EXPECT_DOUBLE_EQ(saw->y, 504);
    EXPECT_DOUBLE_EQ(saw->ymov, -4);
    EXPECT_DOUBLE_EQ(saw->image_angle, 15);
}

TEST(Blocks, SawsAndKillZonesKillTheHeroWhateverItsSizeOrStar) {
    struct Case { const char* name; int hp; int invincible; const char* killer; };
    const std::vector<Case> cases{
        {"saw, big hero", 1, 0, "movinghsaw"},   {"saw, small hero", 0, 0, "movinghsaw"},
        {"saw, star power", 1, 1, "movingvsaw"}, {"kill zone, big hero", 1, 0, "instadeath"},
        {"kill zone, star power", 1, 1, "instadeath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        player* hero = l.hero(1000, c.hp, c.invincible);
        const rt::Id id = hero->id();
        l.frames();
        // Created only after the hero has settled and overlapping it, so the very next step must
        // register the contact.
        rt::create(c.killer, 980, k_ground - 40);
        l.frames();
        // Death takes two steps: the first only sets the flag and keeps the player, the second
        // swaps it for one player_death.
        player* still = rt::find<player>(id);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->death, 1);
        l.frames();
        EXPECT_EQ(rt::count<player>(), 0);
        EXPECT_EQ(rt::count<player_death>(), 1);
    }
}

TEST(Blocks, SawsKillEnemies) {
    Level l;
    npc* enemy = rt::create<npc>(1000, 700);
    enemy->sprite_index = rt::sprite("spr_solid");
    // Both share the same position, so the boxes overlap from the first step.
    rt::create<movinghsaw>(1000, 700);
    l.frames();
    EXPECT_EQ(enemy->death, 1);
}

TEST(Blocks, SawMaskAlternatesEveryStep) {
    Level l;
    movinghsaw* saw = rt::create<movinghsaw>(1000, 500);
    const int a = rt::sprite("spr_saw"), b = rt::sprite("spr_saw2");
    // The first step switches to the second mask and the next one switches back, so two steps make
    // a full cycle.
    l.frames();
    EXPECT_EQ(saw->mask_index, b);
    l.frames();
    EXPECT_EQ(saw->mask_index, a);
}

TEST(Blocks, FallingBrickFallsForGoodOnceTheHeroStepsOnIt) {
    Level l;
    l.ground();
    // The hero first: its landing refills one air jump; the brick's step, after it, gives two.
    player* hero = rt::create<player>(1048, 600);  // standing on the brick's middle
    falling_brick* brick = rt::create<falling_brick>(1000, 600);
    const rt::Id hero_id = hero->id();
    // Starts from 0, so the 2 read after the step must have been set by landing on the brick.
    hero->jumps_used = 0;
    l.frames();
    EXPECT_DOUBLE_EQ(brick->gravity, 0.1);
    EXPECT_EQ(rt::find<player>(hero_id)->jumps_used, 2);
    // With the hero gone the gravity has to stay at 0.1, which shows that one touch is enough and
    // contact isn't needed to keep falling.
    rt::find<player>(hero_id)->x = 400;  // the hero leaves
    l.frames(30);
    // At 0.1 per step the speed passes 3 after about 30 steps and the fall comes to some 46 px, so
    // both limits leave a margin.
    EXPECT_GT(brick->y, 600 + 30);
    EXPECT_GT(brick->vspeed, 2.5);
    EXPECT_DOUBLE_EQ(brick->gravity, 0.1);
    l.frames(200);
    EXPECT_TRUE(brick->alive()) << "never removed";
    EXPECT_GT(brick->y, k_ground) << "falls through everything";
}

TEST(Blocks, FallingBrickIgnoresAHeroBesideTheStrip) {
    Level l;
    l.ground();
    falling_brick* brick = rt::create<falling_brick>(1000, 600);
    // The feet are level with the brick's top but 40 px to the left of it, so only the horizontal
    // position keeps the brick from being triggered.
    rt::create<player>(1000 - 40, 600);
    l.frames(3);
    EXPECT_DOUBLE_EQ(brick->gravity, 0);
    EXPECT_DOUBLE_EQ(brick->y, 600);
}

TEST(Blocks, LaserSwitchRemovesTheNearestBeamOfEachKindPerStep) {
    struct Case { const char* name; std::vector<double> lasers, crashes; int steps; std::vector<double> left; };
    // Beam x offsets from the switch; which laser beams are left after `steps` steps of contact.
    const std::vector<Case> cases{
        {"nearest first", {300, 900}, {}, 1, {900}},
        {"one a step", {300, 900}, {}, 2, {}},
        {"beams to its left count", {-500}, {}, 1, {}},
        {"first beam too far", {1900, 300}, {}, 3, {1900, 300}},
        {"first beam in reach", {300, 1900}, {}, 1, {1900}},
        {"both kinds at once", {300}, {600}, 1, {}},
        {"no beam left", {}, {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        constexpr double sx = 400;  // every beam inside the hero's active window
        deactivate_laser* button = rt::create<deactivate_laser>(sx, k_ground - 64);
        for (double dx : c.lasers) rt::create<laser>(sx + dx, 100);
        for (double dx : c.crashes) rt::create<laser_crash>(sx + dx, 100);
        // A step without the hero shows the switch unpressed. The hero is added afterwards, so the
        // case's step count equals its steps of contact.
        l.frames();
        EXPECT_DOUBLE_EQ(button->image_index, 0);
        rt::create<player>(sx + 32, k_ground);
        l.frames(c.steps);
        EXPECT_DOUBLE_EQ(button->image_index, 1);
        std::vector<double> left;
        // Turned back into offsets from the switch and kept in creation order, which is how the
        // table lists them.
        rt::each<laser>([&](laser& b) { left.push_back(b.x - sx); });
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(rt::count<laser_crash>(), 0);
    }
}

TEST(Blocks, SpringPlaysItsBounceOnceAndRests) {
    Level l;
    spring* s = rt::create<spring>(1000, 700);
    EXPECT_DOUBLE_EQ(s->image_xscale, 0.5);
    l.frames(5);
    EXPECT_DOUBLE_EQ(s->image_index, 0);
    s->image_speed = 0.5;  // what the hero does on touching it
    // At half an image a step, 11 steps reach 5.5 and the twelfth completes the bounce. The spring
    // then resets both image and speed, so it rests until it is touched again.
    l.frames(11);
    EXPECT_GT(s->image_index, 0);
    l.frames();
    EXPECT_DOUBLE_EQ(s->image_index, 0);
    EXPECT_DOUBLE_EQ(s->image_speed, 0);
}

}  // namespace
