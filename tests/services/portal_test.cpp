// Portal: every break is answered exactly once, never inside the call that
// asked, also when the portal answers twice or not at all.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/portal.h"

namespace {

using rt::PortalAnswer;
using rt::PortalOp;

// The handler set in the constructor captures this rig's address, so a Rig must stay where it was
// built and not be copied or moved.
struct Rig {
    rt::HeadlessBackend backend;
    // Has to stay below backend: members are built in declaration order, and the portal is handed
    // the backend as it is built.
    rt::Portal portal{backend};
    std::vector<PortalAnswer> answers;
    Rig() {
        portal.set_handler([this](const PortalAnswer& a) { answers.push_back(a); });
    }
    // Dispatch once per frame for `frames` frames at 60 steps a second.
    void frames(int frames) {
        // The dispatch comes before the clock moves, so the first dispatch of a call still sees
        // the time at which the previous one ended.
        for (int i = 0; i < frames; ++i) {
            portal.dispatch();
            backend.step_finished(1000.0 / 60);
        }
    }
};

TEST(Portal, AnswersArriveAtDispatchNeverInsideTheCall) {
    Rig rig;
    rig.portal.rewarded_break_coins();
    EXPECT_TRUE(rig.answers.empty());
    rig.portal.dispatch();
    ASSERT_EQ(rig.answers.size(), 1u);
    EXPECT_EQ(rig.answers[0].op, PortalOp::rewarded_break_coins);
    EXPECT_TRUE(rig.answers[0].watched);
    EXPECT_EQ(rig.answers[0].kind, "RewardedBreak");
    // Ten more dispatches must not deliver the same answer again.
    rig.frames(10);
    EXPECT_EQ(rig.answers.size(), 1u);
}

TEST(Portal, DuplicateAndStrayAnswersAreDropped) {
    Rig rig;
    rt::HeadlessBackend::PortalBehaviour twice;
    // One request is answered three times. The first answer settles it and the other two find
    // nothing waiting.
    twice.copies = 3;
    rig.backend.set_portal_behaviour(twice);
    rig.portal.commercial_break();
    rig.backend.queue_portal_answer({PortalOp::rewarded_break_revive, true, "RewardedBreak"});  // never asked
    rig.frames(5);
    ASSERT_EQ(rig.answers.size(), 1u);
    EXPECT_EQ(rig.answers[0].op, PortalOp::commercial_break);
    EXPECT_EQ(rig.portal.pending(), 0);
}

TEST(Portal, SilentPortalGetsAFailedAnswerAfterTheTimeout) {
    struct Case { PortalOp op; const char* kind; };
    const Case cases[] = {{PortalOp::commercial_break, ""},
                          {PortalOp::rewarded_break_coins, "RewardedBreak"},
                          {PortalOp::rewarded_break_double_coins, "RewardedBreak"},
                          {PortalOp::rewarded_break_revive, "RewardedBreak"}};
    for (const Case& c : cases) {
        Rig rig;
        rig.portal.set_timeout_ms(30000);
        rig.backend.set_portal_behaviour({.answer = false});
        rig.portal.call(c.op);
        // That is 1799 frames of 1000/60 ms. The last dispatch among them comes after 1798 frames,
        // at about 29967 ms, so the 30000 ms are not yet up.
        rig.frames(60 * 30 - 1);
        EXPECT_TRUE(rig.answers.empty()) << "still waiting just before the timeout";
        // These dispatches come at about 29983, 30000 and 30017 ms, which carries the wait past
        // the timeout with a frame to spare for rounding.
        rig.frames(3);
        ASSERT_EQ(rig.answers.size(), 1u);
        EXPECT_EQ(rig.answers[0].op, c.op);
        EXPECT_FALSE(rig.answers[0].watched);
        EXPECT_EQ(rig.answers[0].kind, c.kind);
        // The portal finally answers: too late, dropped.
        rig.backend.queue_portal_answer({c.op, true, c.kind});
        rig.frames(2);
        EXPECT_EQ(rig.answers.size(), 1u);
    }
}

TEST(Portal, ClockRunningBackDoesNotFireTheTimeout) {
    Rig rig;
    rig.backend.set_portal_behaviour({.answer = false});
    rig.portal.commercial_break();
    rig.backend.set_time_ms(1000);  // far before the request
    rig.frames(1);
    EXPECT_TRUE(rig.answers.empty());
    // A full timeout counted from the clock that was set back must be enough. The wait may not
    // last until the clock passes the old request time again.
    rig.backend.advance_ms(rig.portal.timeout_ms());
    rig.frames(1);
    EXPECT_EQ(rig.answers.size(), 1u);
}

TEST(Portal, BreakAskedFromAHandlerIsAnsweredAtALaterDispatch) {
    Rig rig;
    int calls = 0;
    // Replaces the rig's recording handler, so this test counts calls and leaves answers empty.
    rig.portal.set_handler([&](const PortalAnswer&) {
        // Asks again on the first call only, since asking on each one would keep a break
        // outstanding for ever.
        if (++calls == 1) rig.portal.rewarded_break_coins();
    });
    rig.portal.commercial_break();
    rig.portal.dispatch();
    EXPECT_EQ(calls, 1);
    rig.portal.dispatch();
    EXPECT_EQ(calls, 2);
}

TEST(Portal, EveryOutstandingBreakGetsItsOwnAnswer) {
    Rig rig;
    // With a delay of 3 the first three dispatches stay quiet and the fourth delivers both
    // answers, which is why the frames below are split 3 and 1.
    rig.backend.set_portal_behaviour({.watched = false, .delay_polls = 3});
    rig.portal.rewarded_break_coins();
    // The same break asked twice counts as two requests, so one answer must not settle both.
    rig.portal.rewarded_break_coins();
    rig.portal.gameplay_start();
    rig.portal.gameplay_stop();
    EXPECT_EQ(rig.portal.pending(), 2) << "gameplay signals expect no answer";
    rig.frames(3);
    EXPECT_TRUE(rig.answers.empty()) << "answered later";
    rig.frames(1);
    ASSERT_EQ(rig.answers.size(), 2u);
    EXPECT_FALSE(rig.answers[0].watched);
    const std::vector<PortalOp> sent = {PortalOp::rewarded_break_coins, PortalOp::rewarded_break_coins,
                                        PortalOp::gameplay_start, PortalOp::gameplay_stop};
    EXPECT_EQ(rig.backend.portal_calls(), sent);
}

}  // namespace
