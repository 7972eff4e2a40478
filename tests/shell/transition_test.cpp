// Transition, fadein and fadeout: when the room changes and how long the
// covers take, at 60 and at 30 steps a second.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game_rig.h"
#include "shell/fadein.h"
#include "shell/fadeout.h"
#include "shell/transition.h"

namespace {

constexpr int k_from = 90, k_to = 91;

// Both rooms run at the speed under test and are placed empty, so a test adds just the covers it
// wants to measure.
struct FadeRig : GameRig {
    explicit FadeRig(int speed) {
        add_empty_room(k_from, "fade_from", speed);
        add_empty_room(k_to, "fade_to", speed);
        EXPECT_TRUE(start("fade_from"));
    }
    // The alphas of the full-room black rectangles drawn in the last frame.
    std::vector<double> cover_alphas() const {
        std::vector<double> out;
        // Kind and colour pick the covers, in draw order. The size is not compared, which is
        // enough in rooms that start empty.
        for (const rt::DrawCommand& c : backend.last_frame())
            if (c.kind == rt::DrawCommand::Kind::rect && c.colour == rt::c_black) out.push_back(c.alpha);
        return out;
    }
};

// The cover darkens by fade per step. At 60 the sum is 24 x 0.05 = 1.2 before the change and 25 x
// 0.05 = 1.25 at it; at 30 it is 12 x 0.1 = 1.2 and then 13 x 0.1 = 1.3.
TEST(Transition, ChangesRoomInThe25thEndStepAt60AndThe13thAt30) {
    struct Case { int speed; int end_steps; double fade; };
    for (Case c : {Case{60, 25, 0.05}, Case{30, 13, 0.1}}) {
        SCOPED_TRACE(c.speed);
        FadeRig rig(c.speed);
        Transition* t = start_transition(k_to);
        EXPECT_DOUBLE_EQ(t->fade, c.fade);
        rig.frames(c.end_steps - 1);
        EXPECT_EQ(rig.room(), "fade_from");
        rig.frames(1);
        EXPECT_EQ(rig.room(), "fade_to");
        EXPECT_FALSE(rt::exists<Transition>()) << "a transition does not survive its room change";
    }
}

TEST(Transition, TwoOnConsecutiveStepsChangeWithTheFirstAndDrawDarker) {
    FadeRig rig(60);
    start_transition(k_to);
    rig.frames(1);
    start_transition(k_to);
    rig.frames(1);
    std::vector<double> alphas = rig.cover_alphas();
    // The older cover has had two steps and the newer one step. Laid over each other they hide 1 -
    // 0.90 x 0.95 = 0.145 of the room.
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_NEAR(alphas[0], 0.10, 1e-9);
    EXPECT_NEAR(alphas[1], 0.05, 1e-9);
    // This brings the first transition to 24 steps, one short of its change, and the second to 23.
    rig.frames(22);
    EXPECT_EQ(rig.room(), "fade_from");
    rig.frames(1);
    EXPECT_EQ(rig.room(), "fade_to");
}

TEST(Transition, LastTargetWrittenWinsForEveryTransition) {
    FadeRig rig(60);
    start_transition(k_from);
    Transition* second = start_transition(k_to);
    // The first transition was started for k_from, so finding k_to in it shows that the later call
    // rewrote its target too.
    rt::each<Transition>([](Transition& t) { EXPECT_EQ(t.rm, k_to); });
    EXPECT_EQ(second->rm, k_to);
}

TEST(Transition, TheCurrentRoomRestartsIt) {
    FadeRig rig(60);
    fadeout* marker = rt::create<fadeout>(0, 0);
    // The id is taken now because the pointer must not be followed once the room has been rebuilt.
    rt::Id id = marker->id();
    start_transition(k_from);
    rig.frames(25);
    // The name is the same before and after a restart, so the vanished marker is what proves it.
    EXPECT_EQ(rig.room(), "fade_from");
    EXPECT_FALSE(rt::exists(id)) << "the room was built again from its data";
    EXPECT_FALSE(rt::exists<Transition>());
}

TEST(Fadein, GoneAfter20StepsOr10At30) {
    for (auto [speed, steps] : {std::pair{60, 20}, std::pair{30, 10}}) {
        SCOPED_TRACE(speed);
        FadeRig rig(speed);
        rt::create<fadein>(0, 0);
        rig.frames(steps - 1);
        ASSERT_TRUE(rt::exists<fadein>());
        EXPECT_GT(rt::first<fadein>()->alpha, 0);
        rig.frames(1);
        EXPECT_FALSE(rt::exists<fadein>());
    }
}

TEST(Fadeout, DarkensToTwoAndStays) {
    FadeRig rig(60);
    fadeout* f = rt::create<fadeout>(0, 0);
    rig.frames(20);
    EXPECT_NEAR(f->alpha, 1.0, 1e-9);
    // At 0.05 a step these 100 steps would lead to 6, so the exact 2.0 shows that the value is
    // held there.
    rig.frames(100);
    EXPECT_EQ(f->alpha, 2.0);
    EXPECT_TRUE(rt::exists<fadeout>());
    std::vector<double> alphas = rig.cover_alphas();
    ASSERT_EQ(alphas.size(), 1u);
    EXPECT_EQ(alphas[0], 1.0) << "drawn opaque";
}

}  // namespace
