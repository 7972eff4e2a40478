// Particles: bursts, life, motion with gravity and increments, systems and types.
#include <gtest/gtest.h>

#include <random>

#include "runtime/particles.h"

namespace {

// Runs bursts of particles through step() and checks their number, motion and the sprite commands
// they draw. Particles belong to a system and follow a type: a test creates both, sets the type's
// ranges, calls burst() and then steps, and draw() turns what is alive into commands on a Draw.
// The random source is a generator with a fixed seed, so each run of a test sees the same values.
// Ids from system_create() and type_create() may outlive what they name, and calls with the id of
// a destroyed system must do nothing.
struct Fixture {
    rt::Sprites sprites;
    rt::Fonts fonts;
    rt::Draw draw{sprites, fonts};
    std::mt19937 gen{1234};
    // Must stay below gen and sprites, since members are initialised in declaration order. The
    // lambda holds this, so a copied Fixture would go on drawing numbers from the original's
    // generator.
    rt::Particles particles{sprites, [this] { return std::uniform_real_distribution<double>(0, 1)(gen); }};
    int confetti;
    Fixture() {
        rt::SpriteDef c;
        c.name = "spr_confetti";
        c.frames = 12;
        confetti = sprites.add(c);
    }
    // The confetti type of the level controller.
    int confetti_type() {
        int t = particles.type_create();
        rt::ParticleType& p = particles.type(t);
        p.sprite = confetti;
        p.random_frame = true;
        p.size_min = 0.4;
        p.size_max = 0.8;
        p.speed_min = 6;
        p.speed_max = 10;
        p.speed_incr = -0.3;
        p.dir_min = 0;
        p.dir_max = 360;
        p.dir_wiggle = 30;
        p.gravity = 0.4;
        p.gravity_dir = 270;
        p.orient_min = 0;
        p.orient_max = 360;
        p.orient_wiggle = 45;
        p.life_min = 50;
        p.life_max = 80;
        return t;
    }
};

TEST(Particles, BurstMakesCountParticlesWithinTheTypeRanges) {
    Fixture f;
    int sys = f.particles.system_create(-10000000);
    int t = f.confetti_type();
    f.particles.burst(sys, t, 300, 200, 64);
    const auto& parts = f.particles.particles(sys);
    ASSERT_EQ(parts.size(), 64u);
    bool frames_differ = false;
    for (const auto& p : parts) {
        // Life is a whole number of steps and may equal its upper bound, whereas speed and size
        // stay below theirs because the random source yields values in [0, 1).
        EXPECT_GE(p.life, 50);
        EXPECT_LE(p.life, 80);
        EXPECT_GE(p.speed, 6);
        EXPECT_LT(p.speed, 10);
        EXPECT_GE(p.size, 0.4);
        EXPECT_LT(p.size, 0.8);
        EXPECT_GE(p.frame, 0);
        EXPECT_LT(p.frame, 12);
        EXPECT_EQ(p.frame, std::floor(p.frame));
        // Guards random_frame: if it were ignored, all 64 particles would share one frame and the
        // range checks alone would still pass.
        frames_differ |= p.frame != parts[0].frame;
        EXPECT_DOUBLE_EQ(p.x, 300);
    }
    EXPECT_TRUE(frames_differ);
}

TEST(Particles, LifeEndsAfterItsSteps) {
    Fixture f;
    int sys = f.particles.system_create(0);
    int t = f.confetti_type();
    f.particles.burst(sys, t, 0, 0, 64);
    for (int i = 0; i < 49; ++i) f.particles.step();
    EXPECT_EQ(f.particles.particles(sys).size(), 64u);  // none is shorter than 50
    // Continues the count to 79 steps in total. How many are left depends on the random lives, so
    // only the upper limit can be checked.
    for (int i = 49; i < 79; ++i) f.particles.step();
    EXPECT_LE(f.particles.particles(sys).size(), 64u);
    f.particles.step();  // step 80: the longest life is over
    EXPECT_TRUE(f.particles.particles(sys).empty());

    // A particle goes during the step that uses up its life: with life 3 it is there after 2 steps
    // and gone after the third.
    const struct { int life; int steps; size_t left; } cases[] = {{3, 2, 1}, {3, 3, 0}, {1, 1, 0}, {1, 0, 1}};
    int fixed = f.particles.type_create();
    for (const auto& c : cases) {
        // Equal bounds take the randomness out, so the exact step of removal can be checked.
        f.particles.type(fixed).life_min = f.particles.type(fixed).life_max = c.life;
        // Without this, the particle still alive after the first case would be counted in the
        // second.
        f.particles.system_clear(sys);
        f.particles.burst(sys, fixed, 0, 0, 1);
        for (int i = 0; i < c.steps; ++i) f.particles.step();
        EXPECT_EQ(f.particles.particles(sys).size(), c.left) << c.life << " " << c.steps;
    }
}

TEST(Particles, GravityAcceleratesAndSpeedIncrementStopsAtZero) {
    Fixture f;
    int sys = f.particles.system_create(0);
    int fall = f.particles.type_create();
    f.particles.type(fall).gravity = 0.4;
    f.particles.type(fall).gravity_dir = 270;  // down the screen
    f.particles.type(fall).life_min = f.particles.type(fall).life_max = 1000;
    int slow = f.particles.type_create();
    f.particles.type(slow).speed_min = f.particles.type(slow).speed_max = 6;
    f.particles.type(slow).speed_incr = -0.5;
    f.particles.type(slow).life_min = f.particles.type(slow).life_max = 1000;
    f.particles.burst(sys, fall, 100, 100, 1);
    f.particles.burst(sys, slow, 100, 100, 1);
    // Gravity is added to the velocity before the move, so step n falls 0.4 * n: 0.4 after one
    // step, 0.4 + 0.8 = 1.2 after two, 0.4 * 55 = 22 after ten.
    const struct { int steps; double fallen; } cases[] = {{1, 0.4}, {2, 1.2}, {10, 22}};
    int done = 0;
    for (const auto& c : cases) {
        // done carries over between cases, so steps is a total since the burst and not a number to
        // add.
        for (; done < c.steps; ++done) f.particles.step();
        const auto& p = f.particles.particles(sys);
        EXPECT_NEAR(p[0].y, 100 + c.fallen, 1e-9);
        EXPECT_NEAR(p[0].x, 100, 1e-9);
    }
    for (; done < 40; ++done) f.particles.step();
    // 6 slowing by 0.5 a step: 5.5 + 5 + ... + 0.5 and then it rests (direction 0: to the right).
    const auto& p = f.particles.particles(sys);
    // The sum is 0.5 * (11 + 10 + ... + 1) = 33, reached after 11 moves. Were the speed allowed
    // below zero, the particle would have travelled back by step 40.
    EXPECT_NEAR(p[1].x, 100 + 33, 1e-9);
    EXPECT_DOUBLE_EQ(p[1].speed, 0);
}

TEST(Particles, DrawAppendsOneSpritePerParticle) {
    Fixture f;
    int sys = f.particles.system_create(-10000000);
    int t = f.confetti_type();
    f.particles.burst(sys, t, 50, 60, 10);
    // This fixture does not open a frame itself, unlike a test that could draw straight away.
    f.draw.begin_frame();
    f.draw.set_offset(50, 0);
    f.particles.draw(sys, f.draw);
    const auto& c = f.draw.commands();
    ASSERT_EQ(c.size(), 10u);
    const auto& parts = f.particles.particles(sys);
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, rt::DrawCommand::Kind::sprite);
        EXPECT_EQ(c[i].sprite, f.confetti);
        EXPECT_EQ(c[i].frame, static_cast<int>(parts[i].frame));
        // The particles have not been stepped, so they are all still at 50, and the pass offset of
        // 50 brings them to 0.
        EXPECT_DOUBLE_EQ(c[i].x, 0);
        EXPECT_GE(c[i].xscale, 0.4);
        EXPECT_LT(c[i].xscale, 0.8);
    }
}

TEST(Particles, DestroyingASystemRemovesItsParticles) {
    Fixture f;
    int keep = f.particles.system_create(5);
    int sys = f.particles.system_create(-10000000);
    int t = f.confetti_type();
    f.particles.burst(sys, t, 0, 0, 64);
    f.particles.burst(keep, t, 0, 0, 3);
    EXPECT_EQ(f.particles.systems(), (std::vector<int>{keep, sys}));
    EXPECT_DOUBLE_EQ(f.particles.depth(sys), -10000000);
    f.particles.system_destroy(sys);
    EXPECT_FALSE(f.particles.system_exists(sys));
    // Asking for the particles of a destroyed system gives an empty list, so callers need not
    // check system_exists() first.
    EXPECT_TRUE(f.particles.particles(sys).empty());
    EXPECT_EQ(f.particles.systems(), (std::vector<int>{keep}));
    f.particles.burst(sys, t, 0, 0, 64);  // into a destroyed system: nothing
    f.particles.system_destroy(sys);      // twice: harmless
    f.draw.begin_frame();
    f.particles.draw(sys, f.draw);
    EXPECT_TRUE(f.draw.commands().empty());
    EXPECT_EQ(f.particles.particles(keep).size(), 3u);

    f.particles.type_destroy(t);
    // Destroying a type takes its particles with it, even in a system that lives on; the three
    // left in keep were of this type.
    EXPECT_TRUE(f.particles.particles(keep).empty());
    f.particles.step();  // no dangling type behind any particle
}

}  // namespace
