// The hero's movement: the figures its rules give (one table), and the edge
// cases that catch real faults: both directions held, one-way platforms, a
// bump spanning two blocks, the piranha stomp rule and the goal's stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/fireball.h"
#include "core/movingh.h"
#include "core/movingv.h"
#include "core/player_death.h"
#include "shell/globals.h"
#include "tests/core/hero_rig.h"

namespace {

using namespace hero_test;

// Highest rise above `from` over the next n frames, and the frame it was reached in.
struct Rise { double px = 0; int frame = 0; };
// Y grows downwards, so the rise is from - y. The strict comparison keeps the first frame that
// reached the top and not a later one at the same height. A hero that is gone is skipped, and one
// that never gets above `from` gives 0.
Rise rise_over(Level& l, double from, int n) {
    Rise r;
    for (int f = 1; f <= n; ++f) {
        l.frames();
        if (player* h = l.the_hero(); h && from - h->y > r.px) r = {from - h->y, f};
    }
    return r;
}

// Lets the hero fall onto something until its first upward move; the rise from the
// frame that bounced it.
Rise bounce_rise(Level& l) {
    // Holds the height of the previous frame. At the first upward move it is the lowest point the
    // hero reached, and the bounce is measured from there and not from the height of the drop.
    double before = l.the_hero()->y;
    for (int f = 0; f < 60; ++f) {
        l.frames();
        const double now = l.the_hero()->y;
        if (now < before) {
            Rise r = rise_over(l, before, 40);
            // The bounce frame has already passed when rise_over starts, so its own rise is kept
            // as a lower bound and one is added to the frame number. If nothing bounces the hero
            // within 60 frames, the zero Rise below makes the figure fail.
            return {std::max(r.px, before - now), r.frame + 1};
        }
        before = now;
    }
    return {};
}

// The two frames put the hero at rest on the ground before any key is pressed; a key in the first
// frame could meet a hero that does not count as grounded yet. The Level stays owned by the
// caller.
Level& standing(Level& l) {
    l.ground();
    l.hero(400);
    l.frames(2);
    return l;
}

struct Figure {
    const char* motion;
    double expected;
    double tolerance;
    // A callable, so that each figure is measured in a Level of its own and no speed or key
    // carries over to the next one.
    std::function<double()> measure;
};

// Frame counts have a tolerance of 0 and must match exactly. Distances allow for rounding, or for
// 0.05 px where the expected figure is itself rounded.
TEST(PlayerMotion, DerivedFigures) {
    const Figure figures[] = {
        {"standing jump: rise", 210.8, 1e-6, [] {
             Level l;
             standing(l);
             l.press(k_space);
             // With gravity 1.4 the moves shrink evenly over the 17 frames, from 23.6 px in the
             // first to 1.2 px in the last; their mean of 12.4 times 17 gives 210.8.
             return rise_over(l, l.the_hero()->y, 40).px;
         }},
        {"standing jump: frames to the top", 17, 0, [] {
             Level l;
             standing(l);
             l.press(k_space);
             return double(rise_over(l, l.the_hero()->y, 40).frame);
         }},
        {"jump upgrade 6: rise", 286, 1e-6, [] {
             Level l("hd_level", [](SaveFile& s) { s.write("jump upgrade", 6); });
             standing(l);
             l.press(k_space);
             return rise_over(l, l.the_hero()->y, 40).px;
         }},
        {"jump upgrade 6: frames to the top", 20, 0, [] {
             Level l("hd_level", [](SaveFile& s) { s.write("jump upgrade", 6); });
             standing(l);
             l.press(k_space);
             return double(rise_over(l, l.the_hero()->y, 40).frame);
         }},
        {"air jump", 144.7, 0.05, [] {
             Level l;
             // There is no ground in this Level, so after one frame the hero is falling and the
             // key press must count as a jump in the air.
             l.hero(400, 500);
             l.frames();
             l.press(k_space);
             return rise_over(l, l.the_hero()->y, 40).px;
         }},
        {"stomp bounce", 49.6, 1e-6, [] {
             Level l;
             l.ground();
             l.enemy(400, k_ground);
             l.hero(400, 900);
             return bounce_rise(l).px;
         }},
        {"spring", 483.6, 1e-6, [] {
             Level l;
             l.ground();
             l.put<spring>(368, k_ground - 64, 56, 44, "spr_spring");  // drawn at 0.5
             l.hero(400, 800);
             return bounce_rise(l).px;
         }},
        {"shot hop", 45.6, 1e-6, [] {
             Level l;
             standing(l);
             l.press(k_z);
             // The shot's frame leaves the fall speed at -12, and the climb starts in the next
             // frame after gravity: 10.6 + 9.2 + 7.8 + 6.4 + 5 + 3.6 + 2.2 + 0.8 = 45.6.
             return rise_over(l, l.the_hero()->y, 30).px;
         }},
        {"shot recoil push", 80, 1e-3, [] {
             Level l;
             standing(l);
             const double x0 = l.the_hero()->x;
             l.press(k_z);
             // The push fades out over many frames, so the run is long enough for it to end within
             // the tolerance of 0.001. The hero faces right and is pushed left, hence x0 minus the
             // new x.
             l.frames(300);
             return x0 - l.the_hero()->x;
         }},
        {"frames from rest to 8 px a frame", 20, 0, [] {
             Level l;
             standing(l);
             l.press(k_right);
             for (int f = 1; f <= 60; ++f) {
                 l.frames();
                 // The margin absorbs the rounding of repeated additions; without it a speed a
                 // hair under 8 would cost one more frame.
                 if (l.the_hero()->hsp >= 8 - 1e-9) return double(f);
             }
             return 0.0;
         }},
        {"frames of motion after letting go at 8", 28, 0, [] {
             Level l;
             standing(l);
             l.press(k_right);
             // Top speed takes 20 frames, so 30 make sure that the slowing starts from exactly 8.
             l.frames(30);
             l.release(k_right);
             int moving = 0;
             for (int f = 0; f < 60; ++f) {
                 const double x = l.the_hero()->x;
                 // A frame counts when it changed x, so the last tiny moves count too and the
                 // total ends when the hero really stands.
                 l.frames();
                 if (l.the_hero()->x != x) ++moving;
             }
             return double(moving);
         }},
        {"distance after letting go at 8", 68.2, 0.05, [] {
             Level l;
             standing(l);
             l.press(k_right);
             l.frames(30);
             const double x = l.the_hero()->x;
             l.release(k_right);
             l.frames(60);
             // Each frame keeps nine tenths of the speed, so the moves are 7.2, 6.48, 5.832 and so
             // on; 28 of them add up to 72 * (1 - 0.9^28), about 68.23.
             return l.the_hero()->x - x;
         }},
    };
    for (const Figure& f : figures) EXPECT_NEAR(f.measure(), f.expected, f.tolerance) << f.motion;
}

TEST(PlayerMotion, BothDirectionsHeldActAsNeither) {
    Level l;
    standing(l);
    l.press(k_right);
    l.frames(30);
    ASSERT_DOUBLE_EQ(l.the_hero()->motionspd, 8);
    l.press(k_left);
    // The same slowing as with no key held, a tenth of the speed lost per frame from 8. If the key
    // pressed last won, the speed would drop faster and the facing would turn.
    const double expected[] = {7.2, 6.48, 5.832};
    for (double e : expected) {
        l.frames();
        EXPECT_NEAR(l.the_hero()->motionspd, e, 1e-9);
        EXPECT_EQ(l.the_hero()->dir, 1);  // still facing right
    }
}

// A hero moving sideways in the air through a tall one-way platform, alone or
// overlapping a real wall, and through a wall alone.
TEST(PlayerMotion, OneWayPlatformsNeverBlockSideways) {
    const struct { const char* what; bool plank; bool wall; bool passes; } cases[] = {
        {"one-way platform alone", true, false, true},
        {"one-way platform over a wall", true, true, true},
        {"wall alone", false, true, false},
    };
    for (const auto& c : cases) {
        Level l;
        // The platform is 600 px tall, so the falling hero meets its side and not its top while
        // crossing it.
        if (c.plank) l.put<oneway>(600, 300, 128, 600, "spr_oneway");
        if (c.wall) l.put(600, 300, 64, 600);
        player* h = l.hero(550, 500);
        // The speed is set directly, so that the hero reaches the obstacle at full speed without a
        // run-up: 25 frames of 8 px would take a free hero from 550 to 750.
        h->motionspd = 8;
        l.press(k_right);
        l.frames(25);
        if (c.passes) EXPECT_GT(h->x, 700) << c.what;
        else EXPECT_NEAR(h->x, 580, 1) << c.what;  // the box's right edge at the wall
    }
}

TEST(PlayerMotion, OneWayPlatformIsLandedOnOnlyFromAbove) {
    // Jumping up through it, the hero is not stopped and lands on it on the way down.
    {
        Level l;
        standing(l);
        oneway* p = l.plank(336, k_ground - 150);
        l.press(k_space);
        // The jump peaks 210.8 px up and the plank lies 150 px up, so the feet clear it by about
        // 60 px. The 60 frames hold both the climb and the landing.
        const Rise r = rise_over(l, k_ground, 60);
        EXPECT_GE(r.px, 210.8 - 1e-6) << "the platform is no ceiling";
        EXPECT_EQ(l.the_hero()->grounded, 1);
        EXPECT_NEAR(l.the_hero()->y, p->y, 1);
    }
    // A hero inside a platform whose top is above its feet falls on through it.
    {
        Level l;
        l.ground();
        l.plank(336, k_ground - 150);
        // The feet start 10 px below the plank's top. If the platform caught anything that
        // overlaps it, the hero would stay up here and not reach the ground.
        l.hero(400, k_ground - 140);
        l.frames(30);
        EXPECT_NEAR(l.the_hero()->y, k_ground, 1);
        EXPECT_EQ(l.the_hero()->grounded, 1);
    }
}

TEST(PlayerMotion, ABumpSpanningTwoBlocksBumpsOne) {
    Level l;
    standing(l);
    // The two blocks meet at x 400, exactly above the hero, so its head touches both in the same
    // frame.
    block* a = l.put<block>(336, k_ground - 220, 64, 64);
    block* b = l.put<block>(400, k_ground - 220, 64, 64);
    l.press(k_space);
    l.frames(20);
    EXPECT_EQ(a->breakbrick + b->breakbrick, 1);
    // The blocks end 156 px above the ground and the hero's box is 98 px tall, so the feet can get
    // at most 58 px up, plus a pixel of tolerance. An unhindered jump would pass that easily.
    EXPECT_GT(l.the_hero()->y, k_ground - 220 + 64 + 98 - 1) << "stopped under the blocks";
}

TEST(PlayerMotion, StandingOnABumpedBlockThrowsTheHeroUp) {
    Level l;
    // The block is the floor itself; no other ground is laid that could hold the hero when the
    // block moves it.
    block* b = l.put<block>(336, k_ground, 128, 64);
    l.hero(400);
    l.frames(2);
    // Set by hand in place of a bump from below, so the hero standing on top is the sole one
    // involved.
    b->breakbrick = 1;
    l.frames();
    EXPECT_NEAR(l.the_hero()->y, k_ground - 3.6, 1e-9);  // -5 plus gravity
    EXPECT_EQ(l.the_hero()->thrown, 1);
}

// An enemy whose origin lies below the hero's: a stomp while falling, or with a piranha anywhere.
TEST(PlayerMotion, PiranhaStompRule) {
    // The pairs of rows differ just in the piranha, which lies far away at (3000, 200) and touches
    // nobody. A standing hero is not falling, so without it the touch hurts, or does nothing while
    // the hero is damaged; with it the same touch is a stomp. The last row scores twice, 200 for
    // the stomp and 200 for the star.
    const struct {
        const char* what;
        bool piranha;
        int hp_before, damaged, invincible;
        int enemy_death, hp, shoot;  // hp -1: the hero died in that step
        double score;
    } cases[] = {
        {"standing, no piranha: hurt", false, 1, 0, 0, 0, 0, 0, 0},
        {"small, no piranha: hurt to death in the same step", false, 0, 0, 0, 0, -1, 0, 0},
        {"standing, a piranha in the room: stomp", true, 1, 0, 0, 1, 1, 1, 200},
        {"damaged, no piranha: nothing", false, 1, 1, 0, 0, 1, 1, 0},
        {"damaged, a piranha: the stomp still kills", true, 1, 1, 0, 1, 1, 1, 200},
        {"star, no piranha: the touch kills", false, 1, 1, 1, 1, 1, 1, 200},
        {"star, a piranha: stomp and star kill", true, 1, 1, 1, 1, 1, 1, 400},
    };
    for (const auto& c : cases) {
        Level l;
        standing(l);
        player* h = l.the_hero();
        h->hp = c.hp_before;
        h->damaged = c.damaged;
        h->invincible = c.invincible;
        // Keeps the damaged and invincible states running through the step; an alarm about to end
        // could clear them before the touch is judged.
        h->alarm[player::k_blink_alarm] = 1000;
        if (c.piranha) l.put<piranha>(3000, 200, 64, 64, "spr_enemy");
        // The origin lies 40 px below the hero's feet, which meets the height condition of a stomp
        // while the hero stands still.
        npc* e = l.enemy(400, k_ground + 40);
        rt::score() = 0;
        l.frames();
        EXPECT_EQ(e->death, c.enemy_death) << c.what;
        EXPECT_EQ(rt::score(), c.score) << c.what;
        if (c.hp < 0) {
            EXPECT_FALSE(rt::exists<player>()) << c.what;
            EXPECT_TRUE(rt::exists<player_death>()) << c.what;
            // The hero is gone in this row, so the checks below, which read through h, must not
            // run.
            continue;
        }
        EXPECT_EQ(h->hp, c.hp) << c.what;
        EXPECT_EQ(h->shoot, c.shoot) << c.what;
    }
}

TEST(PlayerMotion, StopControlIgnoresDirectionJumpAndShot) {
    Level l;
    standing(l);
    player* h = l.the_hero();
    // Set before the keys go down, so no frame sees a key with the controls still free.
    h->stopcontrol = 1;
    l.press(k_right);
    l.press(k_space);
    l.press(k_z);
    l.frames(30);
    EXPECT_DOUBLE_EQ(h->x, 400);
    EXPECT_DOUBLE_EQ(h->y, k_ground);
    EXPECT_FALSE(rt::exists<fireball>());
    EXPECT_NEAR(h->walksp, 8 * 1.3, 1e-9) << "Z still makes the top speed the run speed";
}

TEST(PlayerMotion, StopControlLetsARunningHeroSlowDown) {
    Level l;
    standing(l);
    l.press(k_right);
    l.frames(30);
    player* h = l.the_hero();
    h->stopcontrol = 1;
    l.frames();
    // The right key is still held but counts as released: 8 * 0.9 = 7.2.
    EXPECT_NEAR(h->motionspd, 7.2, 1e-9);
    l.frames(60);
    // Losing a tenth per frame alone would still leave about 0.013 after these 61 frames, so an
    // exact 0 shows that the hero drops a small remaining speed altogether.
    EXPECT_DOUBLE_EQ(h->hsp, 0);
}

// Every source of the input table: the pad in use, the stick of pad 0 whatever pad is in
// use, and Z as the only run key.
TEST(PlayerMotion, InputSources) {
    // Button numbers of the standard gamepad layout, in which 15 is the right side of the d-pad.
    constexpr int k_pad_a = 0, k_pad_b = 1, k_pad_x = 2, k_pad_right = 15;
    const struct {
        const char* what;
        int pad_in_use;
        std::function<void(Level&)> hold;
        // The stick rows fix the limit: 0.3 moves the hero and 0.29 does not.
        int heading;   // sign of motionspd after 30 steps
        bool jumped;   // full jump in the first step
        bool shot;
        double top_speed;
    } cases[] = {
        {"d-pad right of the pad in use", 1,
         [](Level& l) { l.backend.set_pad_button(1, k_pad_right, true); }, 1, false, false, 8},
        {"d-pad of another pad", 1, [](Level& l) { l.backend.set_pad_button(2, k_pad_right, true); }, 0, false,
         false, 8},
        {"stick of pad 0 at 0.3, pad 1 in use", 1, [](Level& l) { l.backend.set_pad_axis(0, 0, 0.3); }, 1, false,
         false, 8},
        {"stick of pad 0 at -0.3", -1, [](Level& l) { l.backend.set_pad_axis(0, 0, -0.3); }, -1, false, false, 8},
        {"stick of pad 0 at 0.29", 0, [](Level& l) { l.backend.set_pad_axis(0, 0, 0.29); }, 0, false, false, 8},
        {"stick of pad 1", 1, [](Level& l) { l.backend.set_pad_axis(1, 0, 1); }, 0, false, false, 8},
        {"face button A jumps", 0, [](Level& l) { l.backend.set_pad_button(0, k_pad_a, true); }, 0, true, false,
         8},
        {"face button X shoots, and never runs", 0,
         [](Level& l) {
             l.backend.set_pad_button(0, k_pad_x, true);
             // Right is held along with X so that the hero really reaches its top speed; it must
             // then be 8, where Z in the last row gives 8 * 1.3 = 10.4.
             l.backend.set_pad_button(0, k_pad_right, true);
         },
         1, false, true, 8},
        {"face button B shoots", 0, [](Level& l) { l.backend.set_pad_button(0, k_pad_b, true); }, 0, false, true,
         8},
        {"Z held shoots and runs", -1,
         [](Level& l) {
             l.press(k_z);
             l.press(k_right);
         },
         1, false, true, 8 * 1.3},
    };
    for (const auto& c : cases) {
        Level l;
        // Four pads are connected, so a pad that is ignored is ignored because it is not the one
        // in use and not because it is absent.
        for (int p = 0; p < 4; ++p) l.backend.pad_connect(p);
        standing(l);
        global::pad = c.pad_in_use;
        c.hold(l);
        l.frames();
        player* h = l.the_hero();
        // A jump leaves well over 20 upwards and a shot's hop just 12, so this limit tells them
        // apart in the rows that shoot.
        EXPECT_EQ(h->vsp < -20, c.jumped) << c.what;
        EXPECT_EQ(rt::exists<fireball>(), c.shot) << c.what;
        // With the first frame this makes 30, enough to reach 8 and also the run speed of 10.4.
        l.frames(29);
        // Gives 1, 0 or -1, the sign of the speed.
        EXPECT_EQ((h->motionspd > 0) - (h->motionspd < 0), c.heading) << c.what;
        EXPECT_NEAR(h->walksp, c.top_speed, 1e-9) << c.what;
        if (c.heading != 0) EXPECT_NEAR(std::abs(h->motionspd), c.top_speed, 1e-9) << c.what;
        // The pad in use is a global and not part of the Level, so it is put back for the tests
        // that follow.
        global::pad = -1;
    }
}

// Riding: the horizontal platform's speed within 15 px below the feet, the vertical
// platform's speed (without gravity) only when it lies 1 px below.
TEST(PlayerMotion, MovingPlatformsAreRidden) {
    // The rows set the reach of each kind. A horizontal platform carries the hero at a gap of 14
    // px but not at 15. A vertical one gives its speed of 2 and no gravity at a gap of 0; at 1 px
    // it gives nothing and the gravity is 1.4.
    const struct { const char* what; bool vertical; double gap; double hspeed, vspeed, grav; } cases[] = {
        {"horizontal, under the feet", false, 0, 2, 0, 0},  // gravity as it was
        {"horizontal, 14 px below", false, 14, 2, 0, 0},
        {"horizontal, 15 px below", false, 15, 0, 0, 0},
        {"vertical, under the feet", true, 0, 0, 2, 0},
        {"vertical, 1 px below", true, 1, 0, 0, 1.4},
    };
    for (const auto& c : cases) {
        Level l;
        player* h = l.hero(400, 500);
        if (c.vertical) l.put<movingv>(336, 500 + c.gap, 128, 24);
        else l.put<movingh>(336, 500 + c.gap, 128, 24);
        // With gravity on, the hero would start to fall and the gap would no longer be the one in
        // the row.
        h->grav = 0;  // hovering at the gap (the vertical platform sets it again)
        l.frames();
        EXPECT_DOUBLE_EQ(h->hspeed, c.hspeed) << c.what;
        EXPECT_DOUBLE_EQ(h->vspeed, c.vspeed) << c.what;
        EXPECT_DOUBLE_EQ(h->grav, c.grav) << c.what;
    }
}

// The shot's recoil: the fall speed becomes -12 on the ground and in mid-air, and the push
// goes against the facing while the shot flies with it.
TEST(PlayerMotion, ShotRecoilHopsAndPushesBack) {
    const struct { const char* what; bool airborne; int dir; } cases[] = {
        {"on the ground, facing right", false, 1},
        {"falling, facing right", true, 1},
        {"on the ground, facing left", false, 0},
    };
    for (const auto& c : cases) {
        Level l;
        l.ground();
        player* h = l.hero(400, c.airborne ? 500 : k_ground);
        // Ten frames of falling build up a clear downward speed, while two are enough to stand.
        // The check below makes sure of that before the shot.
        l.frames(c.airborne ? 10 : 2);
        ASSERT_GT(h->vsp, c.airborne ? 5 : -1) << c.what;
        h->dir = c.dir;
        const double s = c.dir == 1 ? 1 : -1;
        l.press(k_z);
        l.frames();
        // The same -12 from rest and from a fast fall shows that the shot replaces the fall speed;
        // added to it, the falling hero would end up higher than -12.
        EXPECT_DOUBLE_EQ(h->vsp, -12) << c.what;
        EXPECT_DOUBLE_EQ(h->shootspd, -12 * s) << c.what;
        fireball* f = rt::first<fireball>();
        ASSERT_NE(f, nullptr) << c.what;
        EXPECT_DOUBLE_EQ(f->hspeed, 12 * s) << c.what;
    }
}

TEST(PlayerMotion, AJumpRightAfterAShotIsAnAirJump) {
    Level l;
    standing(l);
    l.press(k_z);
    // Z gets a frame of its own, so the recoil is already in place when Space is read. Pressed
    // together, the two keys would test the order of shot and jump within one step.
    l.frames();
    l.press(k_space);
    l.frames();
    EXPECT_EQ(l.the_hero()->jumps_used, 0);
}

}  // namespace
