// The tween runner on the headless runtime: step counts from milliseconds,
// the values applied, cancel, stale handles and the single-runner rule.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game_rig.h"
#include "shell/ctrl_tween.h"
#include "shell/easing.h"

namespace {

constexpr int k_room = 92;

// A bare instance whose properties the tweens move.
class tween_target final : public rt::Instance {
public:
    void on_draw() override {}
};

// Enters an empty room, then creates the runner and the instance to be moved. Without a runner
// tween_create has nowhere to put a record, which one test needs and another uses to let
// tween_init create the runner itself. The runtime owns the target; the rig only points to it.
struct TweenRig : GameRig {
    tween_target* target = nullptr;
    explicit TweenRig(int speed = 60, bool with_runner = true) {
        runtime->kinds().add<tween_target>("tween_target");
        add_empty_room(k_room, "tween_room", speed);
        EXPECT_TRUE(start("tween_room"));
        if (with_runner) rt::create<Ctrl_tween>(0, 0);
        target = rt::create<tween_target>(0, 0);
    }
    int live_records() { return static_cast<int>(rt::first<Ctrl_tween>()->tween_list.size()); }
};

// Steps are milliseconds x speed / 1000: 400 ms gives 24 at 60 and 12 at 30. 125 ms at 60 gives
// 7.5, which becomes 8, so a fraction is not cut off.
TEST(Tween, StepCountFromMillisecondsAtTheRoomSpeed) {
    struct Case { int speed; double ms; int steps; };
    for (Case c : {Case{60, 400, 24}, Case{30, 400, 12}, Case{60, 800, 48}, Case{30, 800, 24}, Case{60, 125, 8}}) {
        // Packs both inputs into one number for the failure message, as in 600400 for speed 60 and
        // 400 ms.
        SCOPED_TRACE(c.speed * 10000 + c.ms);
        TweenRig rig(c.speed);
        TweenHandle h = tween_create(*rig.target, tween_scale, 1, 0.9, c.ms, EaseLinear);
        rig.frames(c.steps - 1);
        EXPECT_GT(rig.target->image_xscale, 0.9);
        rig.frames(1);
        EXPECT_EQ(rig.target->image_xscale, 0.9) << "the last step applies exactly the end value";
        EXPECT_EQ(rig.target->image_yscale, 0.9);
        EXPECT_TRUE(tween_exists(h)) << "ended, removed at the next step";
        rig.frames(1);
        EXPECT_FALSE(tween_exists(h));
        EXPECT_EQ(rig.live_records(), 0);
    }
}

// The first frame already applies step 1 of 10, not the start value: x is 10, the angle 360 - 36 =
// 324. Blend is worked out per colour channel, so 0xFF becomes 230, or 0xE6, in all three.
TEST(Tween, FirstValueIsThatOfStepOneAndTypesApply) {
    TweenRig rig;
    tween_create(*rig.target, tween_x, 0, 100, 1000.0 / 6, EaseLinear);       // 10 steps
    tween_create(*rig.target, tween_angle, 360, 0, 1000.0 / 6, EaseLinear);
    tween_create(*rig.target, tween_alpha, 1, 0, 1000.0 / 6, EaseLinear);
    tween_create(*rig.target, tween_blend, 0xFFFFFF, 0x000000, 1000.0 / 6, EaseLinear);
    rig.frames(1);
    EXPECT_DOUBLE_EQ(rig.target->x, 10);
    EXPECT_DOUBLE_EQ(rig.target->image_angle, 324);
    EXPECT_DOUBLE_EQ(rig.target->image_alpha, 0.9);
    EXPECT_EQ(rig.target->image_blend, 0xE6E6E6u);  // 255 x 0.9 = 229.5, rounded
    rig.frames(9);
    EXPECT_EQ(rig.target->image_blend, 0u);
}

TEST(Tween, CancelKeepsTheLastValueAndANewTweenContinuesFromIt) {
    TweenRig rig;
    TweenHandle press = tween_create(*rig.target, tween_scale, 1, 0.9, 400, k_button_easing);
    // Half of the 24 steps that 400 ms takes at 60, so the scale is caught between its two ends.
    rig.frames(12);
    double halfway = rig.target->image_xscale;
    EXPECT_LT(halfway, 1);
    EXPECT_GT(halfway, 0.9);
    tween_cancel(press);
    rig.frames(1);
    EXPECT_EQ(rig.target->image_xscale, halfway);
    EXPECT_FALSE(tween_exists(press));
    // Starts from the value now on the instance, not from 0.9, so the button does not jump when
    // the direction turns.
    tween_create(*rig.target, tween_scale, rig.target->image_xscale, 1, 400, k_button_easing);
    rig.frames(1);
    EXPECT_GT(rig.target->image_xscale, halfway);
    EXPECT_LT(rig.target->image_xscale - halfway, 1 - halfway);
    // With the frame above this makes the full 24 steps of the second tween.
    rig.frames(23);
    EXPECT_EQ(rig.target->image_xscale, 1);
}

// A handle holds a slot and a serial. Slots are used again, so the serial is what tells an ended
// tween from the one that took its place.
TEST(Tween, StaleHandleNeverTouchesTheNewerTweenInItsSlot) {
    TweenRig rig;
    TweenHandle old = tween_create(*rig.target, tween_x, 0, 10, 1000.0 / 60, EaseLinear);  // one step
    // One step to apply the end value and one more to remove the record, which frees the slot.
    rig.frames(2);
    ASSERT_FALSE(tween_exists(old));
    TweenHandle fresh = tween_create(*rig.target, tween_y, 0, 100, 1000.0 / 6, EaseLinear);
    ASSERT_EQ(fresh.slot, old.slot) << "the slot is reused";
    ASSERT_NE(fresh.serial, old.serial);
    // If the slot alone were compared, these four calls would cancel, prolong or push forward the
    // fresh tween; the values below show that it runs as created.
    tween_cancel(old);
    tween_add_repeat(old);
    tween_add_reverse(old, EaseLinear);
    tween_set_progress(old, 0.9);
    EXPECT_FALSE(tween_get_progress(old));
    rig.frames(1);
    EXPECT_DOUBLE_EQ(rig.target->y, 10);
    EXPECT_DOUBLE_EQ(*tween_get_progress(fresh), 0.1);
    rig.frames(9);
    EXPECT_DOUBLE_EQ(rig.target->y, 100);
    // An ended tween is removed on the step after its last. A repeat or reverse would have kept
    // this one alive here.
    rig.frames(1);
    EXPECT_FALSE(tween_exists(fresh)) << "neither repeat nor reverse reached it";
}

TEST(Tween, ProgressIsSetAndReadInSteps) {
    TweenRig rig;
    TweenHandle h = tween_create(*rig.target, tween_x, 0, 24, 400, EaseLinear);
    tween_set_progress(h, 0.5);
    EXPECT_DOUBLE_EQ(*tween_get_progress(h), 0.5);
    rig.frames(1);
    EXPECT_DOUBLE_EQ(rig.target->x, 13) << "the next step applies step 13 of 24";
    EXPECT_DOUBLE_EQ(*tween_get_progress(h), 13.0 / 24);
}

// Callers need not check for a runner: creating without one returns an empty handle, and the calls
// made here accept such a handle and change nothing.
TEST(Tween, EmptyHandlesAndNoRunnerDoNothing) {
    TweenRig rig(60, false);
    TweenHandle none = tween_create(*rig.target, tween_x, 0, 10, 400, EaseLinear);
    EXPECT_TRUE(none.empty());
    tween_cancel(none);
    tween_cancel(k_no_tween);
    EXPECT_FALSE(tween_exists(k_no_tween));
    EXPECT_FALSE(tween_get_progress(none));
    rig.frames(5);
    EXPECT_EQ(rig.target->x, 0);
}

// The end value is written inside tween_create, before a frame has run. The record still lives on
// until the runner's next step, so a callback added after creation is called.
TEST(Tween, ZeroDurationAppliesTheEndValueAtOnce) {
    TweenRig rig;
    int ended = 0;
    TweenHandle h = tween_create(*rig.target, tween_scale, 1, 0.5, 0, EaseQuintOut);
    // Adds the data it receives, so a total of 1 shows one call that was given the 1 passed here.
    tween_add_callback(h, [&](double data) { ended += static_cast<int>(data); }, 1);
    EXPECT_EQ(rig.target->image_xscale, 0.5);
    // A negative duration is handled like zero.
    tween_create(*rig.target, tween_x, 0, 7, -5, EaseElasticOut);
    EXPECT_EQ(rig.target->x, 7);
    rig.frames(1);
    EXPECT_EQ(rig.target->image_xscale, 0.5);
    EXPECT_EQ(rig.target->x, 7);
    EXPECT_EQ(ended, 1);
    rig.frames(1);
    EXPECT_EQ(rig.live_records(), 0);
}

// Legs are 10 steps long and the turning values are not applied twice: 10 comes at step 10 and 9
// at step 11, then 0 at step 20 and 1 at step 21. The third leg shows that the reversal goes on
// after the first return.
TEST(Tween, ReverseGoesBackAndForth) {
    TweenRig rig;
    TweenHandle h = tween_create(*rig.target, tween_x, 0, 10, 1000.0 / 6, EaseLinear);
    tween_add_reverse(h, EaseLinear);
    std::vector<double> seen;
    for (int i = 0; i < 30; ++i) {
        rig.frames(1);
        seen.push_back(rig.target->x);
    }
    const std::vector<double> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5,
                                       4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-9) << i;
}

TEST(Tween, GoneInstanceDropsItsTweenWithoutEndActions) {
    TweenRig rig;
    bool called = false;
    TweenHandle h = tween_create(*rig.target, tween_x, 0, 10, 1000.0 / 60, EaseLinear);
    tween_add_callback(h, [&](double) { called = true; }, 0);
    // Deactivated before the tween's single step, which would otherwise set x to 10 and call the
    // callback. Activating the instance again does not bring the tween back, since its record is
    // already gone.
    rt::deactivate(*rig.target);
    rig.frames(1);
    EXPECT_FALSE(tween_exists(h));
    rt::activate(*rig.target);
    rig.frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(rig.target->x, 0);
}

TEST(Tween, ASecondRunnerRemovesItself) {
    TweenRig rig;
    Ctrl_tween* first = rt::first<Ctrl_tween>();
    Ctrl_tween* second = rt::create<Ctrl_tween>(0, 0);
    // The second runner is destroyed during its own creation, so no frame is needed before the new
    // tween lands in the first one's list.
    EXPECT_FALSE(second->alive());
    EXPECT_EQ(rt::count<Ctrl_tween>(), 1);
    tween_create(*rig.target, tween_x, 0, 10, 400, EaseLinear);
    EXPECT_EQ(first->tween_list.size(), 1u);
}

TEST(Tween, SerialsStartAgainAtEveryRoom) {
    TweenRig rig;
    // Persistence carries the runner through the restart. The room places none itself, so the
    // runner found afterwards is this one with its serial counter set back, not a new one.
    rt::first<Ctrl_tween>()->persistent = true;
    tween_create(*rig.target, tween_x, 0, 10, 400, EaseLinear);
    tween_create(*rig.target, tween_x, 0, 10, 400, EaseLinear);
    rt::room_restart();
    rig.frames(1);
    ASSERT_TRUE(rt::exists<Ctrl_tween>());
    EXPECT_EQ(rt::first<Ctrl_tween>()->tween_id, 0);
}

// Precision 100 gives 101 entries, for 0 to 100 inclusive, and -1 marks an entry not yet worked
// out. A later tween_init finds the runner and keeps its precision.
TEST(Tween, InitSetsUpTheBackCachesOnce) {
    TweenRig rig(60, false);
    tween_init(100);
    Ctrl_tween* ctrl = rt::first<Ctrl_tween>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->caches.back_in.size(), 101u);
    EXPECT_EQ(ctrl->caches.back_in[50], -1);
    tween_init(10);
    EXPECT_EQ(ctrl->precision, 100);
    tween_create(*rig.target, tween_x, 0, 1, 1000, EaseBackIn);
    // 1000 ms is 60 steps, so step 30 is progress 0.5 and fills entry 50. The back-in curve dips
    // below zero there, hence the comparison with -1 and not with 0.
    rig.frames(30);
    EXPECT_GT(ctrl->caches.back_in[50], -1);
    tween_free();
    EXPECT_FALSE(rt::exists<Ctrl_tween>());
}

}  // namespace
