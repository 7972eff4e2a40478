// Hazard projectiles and effects: creation with and without a hero (one table),
// aim and facing, each projectile's end (timer, view, wall, touch, shared
// explosion, burst), the aimed shot's bounces, the projectiles as enemies for
// the hero's shot, and the effects' single animation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/alien_fireball.h"
#include "enemies/dinamite.h"
#include "core/explosion.h"
#include "core/fireball.h"
#include "core/hit.h"
#include "enemies/rock.h"
#include "enemies/rockpiece.h"
#include "enemies/snowball.h"
#include "enemies/spike.h"
#include "enemies/miner.h"
#include "enemies/mole_states.h"
#include "enemies/snowman.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// Makes a projectile aimed at a hero standing at hx, hy, then takes the hero away
// (the aim is fixed at creation), so that nothing else meets the projectile.
template <class T> T* thrown_at(double x, double y, double hx, double hy) {
    // The hero has to exist before the projectile: a snowball, dynamite or rock created without
    // one is removed at once. The returned pointer is good only while the projectile lives, so
    // tests that wait for its end keep the id and look it up again.
    player* hero = rt::create<player>(hx, hy);
    T* p = rt::create<T>(x, y);
    hero->destroy();
    return p;
}

// Snowball, dynamite and rock need a hero to aim at and are gone as soon as they are created
// without one. The aimed shot and the stinger stay either way.
TEST(Hazards, CreationWithAndWithoutAHero) {
    struct Case { const char* name; const char* kind; bool hero; bool stays; double hp; };
    const std::vector<Case> cases{
        {"snowball", "snowball", true, true, 100},    {"snowball, no hero", "snowball", false, false, 0},
        {"dynamite", "dinamite", true, true, 3},      {"dynamite, no hero", "dinamite", false, false, 0},
        {"rock", "rock", true, true, 10},             {"rock, no hero", "rock", false, false, 0},
        {"aimed shot, no hero", "alien_fireball", false, true, 1},
        {"stinger, no hero", "spike", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        if (c.hero) rt::create<player>(400, 300);
        rt::Instance* p = rt::create(c.kind, 1000, 300);
        // Even a projectile that removes itself during creation is returned as an instance, so
        // alive() can be asked before the next frame runs.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->alive(), c.stays);
        if (c.stays) EXPECT_DOUBLE_EQ(p->as<npc>()->hp, c.hp);
        // One frame gives a burst or a sound set off by the removal the chance to appear before
        // both are ruled out.
        l.frames();
        // Removed silently: a rock without a hero does not burst.
        EXPECT_EQ(rt::count<rockpiece>(), 0);
        EXPECT_EQ(l.plays("sfx_damage"), 0);
        if (!c.hero && c.stays && std::string(c.kind) == "alien_fireball") {
            EXPECT_DOUBLE_EQ(p->x, 1000) << "stays where it is";
            EXPECT_DOUBLE_EQ(p->hspeed, 0);
        }
    }
}

// The speed is split along the line to the target. The rock starts at y 730 and aims at 980, so dx
// is 300, dy 250 and the distance about 390.5; a speed of 8 gives about 6.15 across and 5.12 down.
// The dynamite's speed may vary between 10 and 14, so the expected parts are computed from the
// speed measured.
TEST(Hazards, AimIsFixedAtCreationFromTheHerosPosition) {
    struct Case { const char* name; const char* kind; double tx, ty; double min_speed, max_speed; };
    // Made at (1000, 700) with the hero's feet at (1300, 1000).
    const std::vector<Case> cases{
        {"snowball at the hero", "snowball", 1300, 1000, 8, 8},
        {"dynamite 500 px above the hero", "dinamite", 1300, 500, 10, 14},
        {"rock 20 px above the hero, from 30 px lower", "rock", 1300, 980, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        rt::create<player>(1300, 1000);
        rt::Instance* p = rt::create(c.kind, 1000, 700);
        const double from_y = std::string(c.kind) == "rock" ? 730 : 700;
        EXPECT_DOUBLE_EQ(p->y, from_y);
        const double speed = std::hypot(p->hspeed, p->vspeed);
        EXPECT_GE(speed, c.min_speed - 1e-9);
        EXPECT_LE(speed, c.max_speed + 1e-9);
        // Rounding is compared with a tolerance because hypot rebuilds the speed from its two
        // parts and can miss the whole number by a tiny amount.
        EXPECT_NEAR(speed, std::round(speed), 1e-9) << "a whole speed";
        const double dx = c.tx - 1000, dy = c.ty - from_y, d = std::hypot(dx, dy);
        EXPECT_NEAR(p->hspeed, speed * dx / d, 1e-9);
        EXPECT_NEAR(p->vspeed, speed * dy / d, 1e-9);
    }
}

// Two throwers with different facings show which of them is asked. Without a thrower each kind
// falls back to a fixed facing: -1 for the snowball, 1 for dynamite and rock.
TEST(Hazards, FacingComesFromTheFirstThrowerOfTheKind) {
    struct Case { const char* name; const char* kind; const char* thrower; double expected; };
    // The first thrower faces left (-1), the second right.
    const std::vector<Case> cases{
        {"snowball: the opposite", "snowball", "snowman", 1},
        {"dynamite: the same", "dinamite", "miner", -1},
        {"rock: the same", "rock", "mole_attack", -1},
        {"snowball, no snowman", "snowball", nullptr, -1},
        {"dynamite, no miner", "dinamite", nullptr, 1},
        {"rock, no mole", "rock", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        rt::create<player>(1300, 1000);  // a throwing mole made without a hero digs in at once
        if (c.thrower) {
            rt::Instance* first = rt::create(c.thrower, 200, 300);
            rt::create(c.thrower, 300, 300);
            // The facing must be set before the projectile is created, because it is read then.
            // The cast yields null for mole_attack, which is not an npc and carries a dir of its
            // own.
            if (npc* e = first->as<npc>()) e->dir = -1;
            else first->as<mole_attack>()->dir = -1;
        }
        rt::Instance* p = rt::create(c.kind, 1000, 700);
        EXPECT_DOUBLE_EQ(p->image_xscale, c.expected);
        // The snowball's picture is mirrored against its dir: a thrower facing -1 gives dir -1 and
        // an xscale of 1, and with no snowman dir is 1 and xscale -1. The other kinds give null
        // here and skip the block.
        if (snowball* s = p->as<snowball>()) {
            EXPECT_EQ(s->dir, -c.expected) << "keeps the thrower's facing as dir";
            l.frames();
            EXPECT_DOUBLE_EQ(s->image_angle, -10 * s->dir) << "clockwise when thrown to the right";
        }
    }
}

TEST(Hazards, SnowballFliesThroughEverythingAndEndsByTimeOrBeyondTheView) {
    {
        SCOPED_TRACE("500 steps");
        Level l;
        l.ground();
        l.wall(1500, 0, 64, k_room_h);
        snowball* s = thrown_at<snowball>(1000, 500, 2000, 500);
        // Looked up by id from here on, since the pointer can't be used once the snowball has been
        // removed.
        const rt::Id id = s->id();
        // At 8 px a step it reaches x 4992 after 499 steps, well past the wall at 1500 and still
        // short of the limit right of the view, so only the timer can end it in step 500.
        l.frames(499);
        ASSERT_NE(rt::find(id), nullptr) << "walls do not stop it";
        EXPECT_DOUBLE_EQ(rt::find(id)->x, 1000 + 8 * 499);
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
    }
    {
        SCOPED_TRACE("500 px right of the view");
        Level l;
        const rt::Id id = thrown_at<snowball>(6000, 500, 6100, 500)->id();
        // 6000 + 8 * 113 = 6904, while one step earlier it was at 6896 and not yet past 6900. The
        // limit is tested before the move, so crossing it takes effect a step later.
        l.frames(113);  // at 6904: past the limit, removed in its next step
        EXPECT_NE(rt::find(id), nullptr);
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
    }
    {
        SCOPED_TRACE("500 px above the view");
        Level l;
        const rt::Id id = thrown_at<snowball>(1000, 100, 1000, 0)->id();
        // After 75 steps it is at exactly -500, which doesn't count as beyond the limit; step 76
        // takes it to -508 and step 77 removes it.
        l.frames(76);  // at -508
        EXPECT_NE(rt::find(id), nullptr);
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
    }
}

// When one stick goes off, every other goes in the same step, wherever it is. Each leaves exactly
// one explosion, even if it also touches a wall itself or touches two walls at once, so both the
// count and the number of sounds must be 2 rather than 3 or 4.
TEST(Hazards, DynamiteExplodesTogetherAtAWallOrAfterItsFuse) {
    // Walls at x 2000 and, for some cases, 1000 (64 px wide, the room's height); the
    // dynamite aims away from the hero, which is gone before the first step.
    struct Case { const char* name; bool second_wall; double x1, y1, x2, y2; };
    const std::vector<Case> cases{
        {"one touches a wall", false, 1990, 500, 1300, 300},
        {"both touch walls in one step", true, 1990, 500, 1050, 300},
        {"one touches two walls at once", true, 1990, 500, 1300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.wall(2000, 0, 64, k_room_h);
        if (c.second_wall) l.wall(1000, 0, 64, k_room_h);
        // Overlaps the place where the first dynamite starts, next to the wall at 2000, so that it
        // meets two wall instances in a single step.
        if (std::string(c.name) == "one touches two walls at once") l.wall(1960, 480, 64, 64);
        thrown_at<dinamite>(c.x1, c.y1, c.x1 + 500, c.y1);
        thrown_at<dinamite>(c.x2, c.y2, c.x2 - 400, c.y2);
        l.frames();
        EXPECT_EQ(rt::count<dinamite>(), 0);
        ASSERT_EQ(rt::count<explosion>(), 2);
        int priority = 0;
        EXPECT_EQ(l.plays("sfx_damage", &priority), 2);
        EXPECT_EQ(priority, 1);
        // The explosion must not take over the flight or the fall of the dynamite it replaces.
        rt::each<explosion>([](explosion& e) {
            EXPECT_DOUBLE_EQ(e.hspeed, 0);
            EXPECT_DOUBLE_EQ(e.vspeed, 0);
            EXPECT_DOUBLE_EQ(e.gravity, 0);
        });
        // With the frame above, 19 advances have been made: 19 * 0.4 = 7.6, still within the 8
        // frames. The next one reaches 8.
        l.frames(18);  // 8 frames at 0.4: the 20th advance, counting this frame's, ends it
        EXPECT_EQ(rt::count<explosion>(), 2);
        l.frames();
        EXPECT_EQ(rt::count<explosion>(), 0);
    }
    {
        SCOPED_TRACE("fuse");
        Level l;
        // No wall or ground is placed in this level, so nothing but the 300-step fuse can end the
        // two.
        thrown_at<dinamite>(1000, 1000, 1000, 1600);
        thrown_at<dinamite>(3000, 1000, 3000, 1600);
        l.frames(299);
        EXPECT_EQ(rt::count<dinamite>(), 2);
        l.frames();
        EXPECT_EQ(rt::count<dinamite>(), 0);
        EXPECT_EQ(rt::count<explosion>(), 2);
    }
}

// burst_frame is the frame in which the rock goes. On the hero it is 4, because the touch in frame
// 1 starts a timer of 3 steps and the touches that follow don't restart it.
TEST(Hazards, RockBurstsIntoSixFragmentsWheneverItGoes) {
    struct Case { const char* name; int burst_frame; };
    const std::vector<Case> cases{{"after 240 steps", 240}, {"at a wall", 1}, {"3 steps after touching the hero", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        const std::string name = c.name;
        rock* r;
        if (name == "at a wall") {
            l.wall(1010, 0, 64, k_room_h);
            r = thrown_at<rock>(1000, 500, 1500, 520);
        } else if (name == "after 240 steps") {
            // The rock aims 20 px above the hero, at y 0 from y 530. At 8 px a step it climbs 1920
            // px in 240 steps, so leaving the room's top must not end it early.
            r = thrown_at<rock>(1000, 500, 1000, 20);  // straight up, through the room's top
        } else {
            // Made on the hero: its first touch starts the timer; it keeps touching for a while.
            rt::create<player>(1000, 1000);
            r = rt::create<rock>(1000, 900);
        }
        const rt::Id id = r->id();
        // Saved now because the rock is gone by the time its fragments are checked; the lower
        // bound of their vertical speed depends on it.
        const double vspeed = r->vspeed;
        // Runs no frame at all in the wall case, where the rock must burst in its very first one.
        l.frames(c.burst_frame - 1);
        ASSERT_NE(rt::find(id), nullptr);
        EXPECT_EQ(rt::count<rockpiece>(), 0);
        l.backend.clear_sound_calls();  // the hero's own hurt sound
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
        EXPECT_EQ(rt::count<rockpiece>(), 6);
        int priority = 0;
        EXPECT_EQ(l.plays("sfx_damage", &priority), 1);
        EXPECT_EQ(priority, 10);
        rt::each<rockpiece>([&](rockpiece& p) {
            // A fragment shows one fixed picture; the index picks which, and any animation would
            // change it.
            EXPECT_DOUBLE_EQ(p.image_speed, 0);
            EXPECT_GE(p.image_index, 0);
            EXPECT_LE(p.image_index, 6);
            EXPECT_DOUBLE_EQ(p.image_xscale, p.image_yscale);
            EXPECT_GE(p.image_xscale, 0.5);
            EXPECT_LT(p.image_xscale, 0.75);
            EXPECT_DOUBLE_EQ(p.gravity, 0.4);
            EXPECT_LE(p.hspeed, 8);
            EXPECT_LE(p.vspeed, 10 + 0.4);  // gravity may have acted once
            EXPECT_GE(p.vspeed, vspeed - 12);
        });
    }
}

// The burst belongs to the removal itself, so it is there straight after destroy(), with no frame
// run in between. Code that removes rocks therefore gets six fragments and a sound as well.
TEST(Hazards, RockRemovedByOthersStillBursts) {
    Level l;
    rock* r = thrown_at<rock>(1000, 500, 1000, 20);
    r->destroy();  // as the goal does
    EXPECT_EQ(rt::count<rockpiece>(), 6);
    EXPECT_EQ(l.plays("sfx_damage"), 1);
}

TEST(Hazards, RockFragmentsSpinAndGoFarBelowTheRoom) {
    Level l;
    rockpiece* p = rt::create<rockpiece>(1000, 1500);
    const double angle = p->image_angle;
    // The starting angle is a multiple of 3 degrees, the same amount a fragment turns in each
    // step.
    EXPECT_NEAR(std::fmod(angle, 3), 0, 1e-9);
    l.frames();
    EXPECT_DOUBLE_EQ(p->image_angle, angle + 3);
    const rt::Id id = p->id();
    int frames = 0;
    double last_y = 0;
    // The frame limit keeps the loop finite if the fragment never goes; the check for null after
    // the loop then fails.
    while (rt::find(id) && frames < 200) {
        // Read before the frame runs, so it ends up as the height from which the removing step
        // started.
        last_y = rt::find(id)->y;
        l.frames();
        ++frames;
    }
    EXPECT_EQ(rt::find(id), nullptr);
    EXPECT_GT(last_y, k_room_h + 500);
}

TEST(Hazards, StingerFallsThroughTheGroundUntilYThreeThousand) {
    Level l;
    l.ground();
    spike* s = rt::create<spike>(1000, 500);
    const rt::Id id = s->id();
    std::vector<double> ys;  // y after each frame while it lives
    for (int frames = 1; rt::find(id) && frames < 300; ++frames) {
        l.frames();
        if (rt::find(id)) ys.push_back(rt::find(id)->y);
        // By frame 41 the animation has run out and must rest on its last picture, whose index is
        // the frame count minus one, while the stinger goes on falling.
        if (frames == 41) {
            EXPECT_DOUBLE_EQ(s->image_speed, 0) << "its animation plays once";
            EXPECT_DOUBLE_EQ(s->image_index, rt::sprites().frames(s->sprite_index) - 1);
        }
    }
    // Guards the index below: with fewer than two entries size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(ys.size(), 2u);
    EXPECT_EQ(rt::find(id), nullptr);
    EXPECT_GT(ys.back(), 3000) << "removed in the step after it passed y 3000";
    EXPECT_LE(ys[ys.size() - 2], 3000);
}

// A bounce reverses one axis and leaves the other's size alone. The ceiling case has a wall from y
// 300 to 490, so its origin is far above the shot although its lower edge is close. In the floor
// case a tile 20 px below a shot falling at 8 must reverse the sideways speed, not the fall.
TEST(Hazards, AimedShotBouncesOffWallsNotAgainWithinFiveSteps) {
    struct Case { const char* name; double wall_y, wall_h; double vx, vy; double x, y; bool vertical; };
    const std::vector<Case> cases{
        {"wall beside it", 480, 64, 8, 0, 990, 500, false},
        {"ceiling whose instance lies far above", 300, 190, 0, -8, 1000, 520, true},
        {"floor tile just below it flips sideways", 520, 64, 3, 8, 1000, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.wall(900, c.wall_y, 400, c.wall_h);
        // Created without a hero the shot has no speed of its own, so it moves by the case's
        // values alone.
        alien_fireball* a = rt::create<alien_fireball>(c.x, c.y);
        a->hspeed = c.vx;
        a->vspeed = c.vy;
        int flips = 0;
        int first = -1;
        for (int f = 1; f <= 12; ++f) {
            const double hx = a->hspeed, vy = a->vspeed;
            l.frames();
            // A flip means the speed was exactly negated within one frame. The test for nonzero is
            // needed because 0 equals -0 and a resting axis would count as flipped each frame.
            const bool flipped = c.vertical ? a->vspeed == -vy && vy != 0 : a->hspeed == -hx && hx != 0;
            if (flipped) {
                ++flips;
                if (first < 0) first = f;
                else EXPECT_GE(f - first, 5) << "bounced again within 5 steps";
            }
        }
        // Without this the test would also pass for a shot that never bounced, since the spacing
        // check above is reached only from the second flip on.
        EXPECT_GE(flips, 1);
        if (c.vertical) EXPECT_DOUBLE_EQ(std::abs(a->hspeed), std::abs(c.vx));
        else EXPECT_DOUBLE_EQ(std::abs(a->vspeed), std::abs(c.vy));
    }
}

TEST(Hazards, AimedShotEndsInASparkAfterItsLifeOrTenStepsAfterTheHero) {
    {
        SCOPED_TRACE("200 steps");
        Level l;
        const rt::Id id = rt::create<alien_fireball>(1000, 500)->id();
        l.frames(199);
        EXPECT_NE(rt::find(id), nullptr);
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
        EXPECT_EQ(rt::count<hit>(), 1);
    }
    {
        SCOPED_TRACE("touching the hero");
        Level l;
        l.ground();
        player* hero = l.hero(1000);
        const rt::Id hero_id = hero->id();
        alien_fireball* a = rt::create<alien_fireball>(1000, 950);
        // Held still so that it stays on the hero, and afterwards so that only moving the hero
        // ends the touching.
        a->hspeed = a->vspeed = 0;
        const rt::Id id = a->id();
        l.frames(3);
        rt::find<player>(hero_id)->x = 400;  // the last touch was in frame 3
        // Each touch restarts the 10 steps. Counted from the first touch in frame 1 the shot would
        // be gone by frame 11, but it must still be there in frame 12 and go in frame 13.
        l.frames(9);
        EXPECT_NE(rt::find(id), nullptr);
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
        EXPECT_EQ(rt::count<hit>(), 1);
    }
}

// A snowball takes damage as an enemy does, yet low hp or a set death flag doesn't remove it as it
// would an enemy; its own timer and limits do that.
TEST(Hazards, ProjectilesTakeShotsAndStompsButOnlyTheirOwnRulesRemoveThem) {
    Level l;
    snowball* s = thrown_at<snowball>(1000, 500, 1000, 400);
    s->vspeed = s->hspeed = 0;
    const rt::Id id = s->id();
    fireball* shot = rt::create<fireball>(940, 500);
    shot->hspeed = 12;
    // The shot has 60 px to cover at 12 a step, so 5 frames are enough to reach the resting
    // snowball, whose hp drops from 100 to 99.
    l.frames(5);
    EXPECT_EQ(rt::count<fireball>(), 0) << "the shot hits it like an enemy";
    EXPECT_DOUBLE_EQ(s->hp, 99);
    EXPECT_EQ(l.plays("sfx_charged"), 1);
    s->death = 1;  // a stomp
    s->hp = -10;
    l.frames(5);
    EXPECT_NE(rt::find(id), nullptr);
}

TEST(Hazards, HitSparkPlaysOnceAndGoes) {
    Level l;
    rt::create<hit>(1000, 500);
    // Taken from the sprite rather than written as a number: the spark advances one picture a step
    // and goes in the step that would pass the last one.
    const int frames = rt::sprites().frames(rt::sprite("spr_hit"));
    l.frames(frames - 1);
    EXPECT_EQ(rt::count<hit>(), 1);
    l.frames();
    EXPECT_EQ(rt::count<hit>(), 0);
}

}  // namespace
