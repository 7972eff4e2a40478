// The pet: its heading and stop near the hero (tables), its resting facing,
// the hops at ledges and walls and on a bumped block (one table), the jump
// with the hero and the head bump, the attack that kills and freezes it, and
// its return to the hero from below the room or from a wall it hangs at.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/block.h"
#include "core/npc.h"
#include "core/pet.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// The hero keeps active only what lies within 2400 px of the view's left edge (0 here).
constexpr double k_hero_x = 1500;
// Up is negative here, and gravity is added in the step that jumps, so the speed read after a
// jump's first frame is -10 + 0.3 = -9.7.
constexpr double k_jumpsp = -10, k_grav = 0.3;

// An enemy that vanishes at its next step once killed, as the members do.
class test_enemy final : public npc {
public:
    // Death is only a mark set from outside. The enemy removes itself in its own step, so a killed
    // one does not stay on the pet and touch it again.
    void on_step() override {
        if (death == 1) destroy();
    }
};

void add_enemy(rt::Kinds& kinds) { kinds.add<test_enemy>("test_enemy", {.sprite = "spr_solid"}); }

// A 64 x 64 enemy centred on the pet's box.
test_enemy* enemy_on(const pet& p) {
    // Half of 64 is taken off the centre because the enemy is placed by its top left corner: a box
    // from 992 to 1008 puts the enemy at x 968, covering 968 to 1032.
    const rt::Box b = p.box();
    return static_cast<test_enemy*>(
        rt::create("test_enemy", (b.left + b.right) / 2 - 32, (b.top + b.bottom) / 2 - 32));
}

// A plain bumpable block of w x h px with its top left at x, y.
block* plain_block(double x, double y, double w, double h) {
    // The block takes its box from the 64 px sprite, so each scale is the wanted size over 64; a
    // width of 128 gives 2.
    block* b = rt::create<block>(x, y);
    b->sprite_index = rt::sprite("spr_solid");
    b->image_xscale = w / 64;
    b->image_yscale = h / 64;
    return b;
}

// No frame runs, so every value read comes from creation itself. The ground must therefore exist
// before the pet that is to count as standing on it.
TEST(Pet, CreationValuesAndPose) {
    Level l;
    l.ground();
    pet* standing = rt::create<pet>(1000, k_ground);
    pet* falling = rt::create<pet>(1200, 500);
    EXPECT_DOUBLE_EQ(standing->image_xscale, 0.6);
    EXPECT_DOUBLE_EQ(standing->image_yscale, 0.6);
    EXPECT_DOUBLE_EQ(standing->walksp, 4);
    EXPECT_DOUBLE_EQ(standing->accel, 0.7);
    EXPECT_DOUBLE_EQ(standing->jumpsp, k_jumpsp);
    EXPECT_DOUBLE_EQ(standing->grav, k_grav);
    // Despite its name this counts the air jumps left: 2 is the full supply and each air jump
    // takes one off.
    EXPECT_EQ(standing->jumps_used, 2);
    EXPECT_EQ(standing->dir, -1);
    EXPECT_EQ(standing->gotodir, -1);
    EXPECT_EQ(standing->grounded, 1);
    EXPECT_EQ(standing->sprite_index, rt::sprite("spr_yeti_idle"));
    EXPECT_EQ(standing->spritedead, rt::sprite("spr_yeti_dead"));
    EXPECT_EQ(falling->grounded, 0);
    EXPECT_EQ(falling->sprite_index, rt::sprite("spr_yeti_walk"));
    EXPECT_DOUBLE_EQ(falling->image_speed, 0.2);
}

TEST(Pet, HeadsForTheHeroBeyondItsThresholdsAndKeepsItsHeadingBetween) {
    // dx is the pet's x less the hero's, so negative means left of the hero. Below -120 the pet
    // turns right, above 20 it turns left, and from -120 to 20 it keeps the heading it had.
    struct Case { const char* name; double dx; int gotodir, expect; };
    const std::vector<Case> cases{
        {"121 px left heads right", -121, -1, 1},
        {"120 px left keeps left", -120, -1, -1},
        {"120 px left keeps right", -120, 1, 1},
        {"level with the hero keeps left", 0, -1, -1},
        {"level with the hero keeps right", 0, 1, 1},
        {"20 px right keeps right", 20, 1, 1},
        {"20 px right keeps left", 20, -1, -1},
        {"21 px right heads left", 21, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        l.hero(k_hero_x);
        pet* p = rt::create<pet>(k_hero_x + c.dx, k_ground);
        // Set by hand because creation leaves -1; the band between the thresholds has to be tried
        // with both headings.
        p->gotodir = c.gotodir;
        l.frames();
        EXPECT_EQ(p->gotodir, c.expect);
    }
}

TEST(Pet, RunsToTheHeroAndStandsWithinTenPixelsFacingLeft) {
    struct Case { const char* name; double dx; };
    const std::vector<Case> cases{{"from the left", -600}, {"from the right", 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        player* hero = l.hero(k_hero_x);
        pet* p = rt::create<pet>(k_hero_x + c.dx, k_ground);
        l.frames(2);
        // Two frames of 0.7 acceleration from rest give 1.4; the sign depends on the side, hence
        // the absolute value.
        EXPECT_DOUBLE_EQ(std::abs(p->hsp), 1.4) << "running toward the hero";
        // At 4 px a step the 600 px take about 150 steps, so 300 leave time to brake and settle.
        // The position is then compared across 60 more frames, which would show a slow creep or a
        // swing about the hero.
        l.frames(300);
        const double stop_x = p->x;
        l.frames(60);
        EXPECT_DOUBLE_EQ(p->x, stop_x) << "stands";
        EXPECT_DOUBLE_EQ(p->hsp, 0);
        EXPECT_LT(p->distance_to(*hero), 10);
        EXPECT_EQ(p->sprite_index, rt::sprite("spr_yeti_idle"));
        // The friction by whole accel steps leaves a small speed below 0, whichever way it came.
        EXPECT_LT(p->motionspd, 0);
        // The last braking step overshoots zero by less than one accel: 0.5 less 0.7 leaves -0.2.
        // This remainder does not move the pet, as hsp is 0.
        EXPECT_GT(p->motionspd, -p->accel);
        EXPECT_EQ(p->dir, -1);
        EXPECT_DOUBLE_EQ(p->image_xscale, -0.6);
    }
}

TEST(Pet, HopsAtLedgesAndWallsAheadAndIsThrownByABumpedBlock) {
    enum Floor { ground, ledge_at_8, ledge_at_9, bumped_block, still_block };
    struct Case { const char* name; Floor floor; double wall_gap; double vsp; };
    // The pet stands at x 1000 heading right (the hero is far right); wall_gap is the
    // wall's left edge from the box's right side at x + 8 (none when 0).
    const double hop = k_jumpsp + k_grav;
    const std::vector<Case> cases{
        {"flat ground", ground, 0, 0},
        {"ground ends 8 px ahead", ledge_at_8, 0, hop},
        {"ground ends 9 px ahead", ledge_at_9, 0, 0},
        {"wall met 8 px ahead", ground, -0.5, hop},
        {"wall beyond 8 px ahead", ground, 0.5, 0},
        {"standing on a bumped block", bumped_block, 0, -5 + k_grav},
        {"standing on a block at rest", still_block, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        // The hero gets a floor of its own from x 1800, so it stands far to the right without
        // adding ground under or just ahead of the pet.
        l.wall(1800, k_ground, 500, 64);
        l.hero(2000);
        const double px = 1000;
        switch (c.floor) {
        case ground: l.wall(0, k_ground, 1600, 64); break;
        // The width is the ledge's end less its start: 1008 - 500 = 508 here, and one pixel more
        // in the next case, where no hop is due yet.
        case ledge_at_8: l.wall(500, k_ground, px + 8 - 500, 64); break;
        case ledge_at_9: l.wall(500, k_ground, px + 9 - 500, 64); break;
        case bumped_block:
        // The block spans x 936 to 1064, so its edge is 64 px ahead and cannot cause a ledge hop;
        // only breakbrick, 1 or 0, differs between the two cases.
        case still_block: plain_block(px - 64, k_ground, 128, 64)->breakbrick = c.floor == bumped_block; break;
        }
        pet* p = rt::create<pet>(px, k_ground);
        ASSERT_EQ(p->grounded, 1);
        p->gotodir = 1;
        // The wall is placed after the pet because it is measured from the pet's box. Gaps of -0.5
        // and 0.5 put it 7.5 and 8.5 px ahead, either side of the 8 px reach.
        if (c.wall_gap != 0) l.wall(p->box().right + 8 + c.wall_gap, k_ground - 300, 64, 300);
        l.frames();
        EXPECT_NEAR(p->vsp, c.vsp, 1e-9);
    }
}

TEST(Pet, JumpsWithTheRisingHeroAndSpendsBothAirJumpsAtOnce) {
    Level l;
    l.ground();
    l.hero(k_hero_x);
    pet* p = rt::create<pet>(k_hero_x - 300, k_ground);
    // The key stays down through the next four frames: the first gives the ground jump, the second
    // and third the air jumps, and the fourth shows that the count stops at 0.
    l.backend.key_down(32);  // Space
    l.frames();
    EXPECT_NEAR(p->vsp, k_jumpsp + k_grav, 1e-9) << "a full jump in the hero's take-off step";
    EXPECT_EQ(p->jumps_used, 2);
    l.frames();
    // An air jump sets a new, weaker speed instead of adding to the old one: -10 / 1.2 + 0.3 is
    // about -8.03.
    EXPECT_NEAR(p->vsp, k_jumpsp / 1.2 + k_grav, 1e-9);
    EXPECT_EQ(p->jumps_used, 1);
    l.frames();
    EXPECT_EQ(p->jumps_used, 0);
    l.frames();
    EXPECT_EQ(p->jumps_used, 0);
    EXPECT_EQ(l.plays("sfx_doublejump"), 2);
    l.backend.key_up(32);
    l.frames(200);
    EXPECT_EQ(p->grounded, 1);
    EXPECT_EQ(p->jumps_used, 2) << "refilled on landing";
}

TEST(Pet, BumpsABlockWithItsHead) {
    Level l;
    l.ground();
    l.hero(k_hero_x);
    pet* p = rt::create<pet>(k_hero_x - 300, k_ground);
    // The block's underside is 20 px over the head. Steps of about 9.7 and 8.03 px rise 17.7, so
    // the third frame is the one that meets it. The sideways run by then is a few pixels, well
    // within the block's width.
    block* above = plain_block(p->x - 32, p->box().top - 20 - 64, 64, 64);
    l.backend.key_down(32);
    l.frames(3);
    EXPECT_EQ(above->breakbrick, 1);
    EXPECT_NEAR(p->box().top, above->box().bottom, 1) << "crept up to it";
}

TEST(Pet, ContactKillsAndFreezesItUntilTheSlamsSixthFrameAndAFurtherKillKeepsTheAnimation) {
    Level l(add_enemy);
    l.ground();
    l.hero(2000);
    pet* p = rt::create<pet>(1000, 600);  // in the air: a frozen pet does not fall
    test_enemy* first = enemy_on(*p);
    l.frames();
    EXPECT_EQ(first->death, 1);
    EXPECT_EQ(p->a, 1);
    EXPECT_EQ(p->sprite_index, rt::sprite("spr_yeti_attack"));
    EXPECT_DOUBLE_EQ(p->image_speed, 0.25);
    const double x = p->x, y = p->y;
    // Holds the frame number from before each step, so that after the loop it is the one the
    // releasing step started from.
    double last_frame = p->image_index;
    bool second_killed = false;
    // The limit of 100 frames ends the loop if the pet is never released; at 0.25 a step, frame 6
    // is 24 steps from frame 0.
    for (int f = 0; f < 100 && p->a == 1; ++f) {
        last_frame = p->image_index;
        test_enemy* second = nullptr;
        // The second enemy comes in the middle of the slam, at frame 3, where a restart would show
        // as a drop in image_index.
        if (!second_killed && rt::ge(last_frame, 3)) second = enemy_on(*p);
        l.frames();
        // The releasing step changes the state and the sprite, so the checks for a frozen pet must
        // not run on it.
        if (p->a != 1) break;
        EXPECT_DOUBLE_EQ(p->x, x);
        EXPECT_DOUBLE_EQ(p->y, y);
        EXPECT_NEAR(p->image_index, last_frame + 0.25, 1e-9) << "the slam runs on, never restarted";
        if (second) {
            EXPECT_EQ(second->death, 1);
            second_killed = true;
        }
    }
    EXPECT_TRUE(second_killed);
    EXPECT_EQ(p->a, 0);
    EXPECT_TRUE(rt::ge(last_frame, 6)) << "released once the frame reached 6";
    EXPECT_EQ(p->sprite_index, rt::sprite("spr_yeti_idle"));
    EXPECT_DOUBLE_EQ(p->y, y) << "the releasing step does nothing else";
    l.frames();
    EXPECT_GT(p->y, y) << "falls again";
    EXPECT_GT(p->x, x) << "and follows the hero again";
}

TEST(Pet, ComesBackToTheHeroFromBelowTheRoomOrAfterHangingAtAWall) {
    enum How { fell_out, hangs_299, hangs_298 };
    struct Case { const char* name; How how; bool back; int patience_after; };
    const std::vector<Case> cases{
        {"fell out of the room", fell_out, true, 0},
        {"300th step falling against a wall", hangs_299, true, 0},
        {"299th step falling against a wall", hangs_298, false, 299},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        player* hero = l.hero(k_hero_x);
        if (c.how == fell_out) {
            pet* p = rt::create<pet>(1000, k_ground + 200);  // below the ground, nothing under it
            bool back = false;
            // The return is looked for after every frame, because the pet's place equals the
            // hero's exactly only when it has just been put there and later steps may move it.
            for (int f = 0; f < 200 && !back; ++f) {
                l.frames();
                back = p->x == hero->x && p->y == hero->y;
            }
            EXPECT_TRUE(back);
            EXPECT_EQ(p->death, 0);
            continue;
        }
        pet* p = rt::create<pet>(1000, 600);
        p->gotodir = 1;
        p->vsp = 2;
        // The count is preset to save hundreds of frames. One step takes 299 to 300, which brings
        // the pet back and clears the count, while 298 becomes 299 and the pet stays.
        p->contpatience = c.how == hangs_299 ? 299 : 298;
        // The wall stands 4 px ahead of the box and runs from y 0 to 900, so the pet, falling from
        // 600 and heading right, is against it in the one step that runs.
        l.wall(p->box().right + 4, 0, 64, 900);
        l.frames();
        EXPECT_EQ(p->contpatience, c.patience_after);
        // Across, a difference under 1 px counts as back; a pet left at the wall is about 500 px
        // from the hero.
        EXPECT_EQ(std::abs(p->x - hero->x) < 1, c.back);
        if (c.back) {
            EXPECT_DOUBLE_EQ(p->y, hero->y);
        }
    }
}

}  // namespace
