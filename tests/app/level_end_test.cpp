// Every level ends in a panel and every panel leads somewhere: the first
// tutorial played into its first gap shows the failed panel, whose restart
// (focused from the start) replays the level; played to its flag it shows the
// complete panel with its stars, and continue leaves for the next tutorial.
// The browser plays the same timelines (tests/browser/level_end.test.mjs).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/player.h"
#include "overlays/continue_button.h"
#include "overlays/level_complete.h"
#include "overlays/level_failed.h"
#include "overlays/restart.h"
#include "runtime/headless/headless_runner.h"
#include "runtime/keys.h"
#include "shell/transition.h"
#include "tests/core/play_rig.h"

namespace {

std::vector<rt::TimelineEvent> timeline_file(const char* name) {
    std::istringstream text(test::read_file(std::string(BRIXO_SOURCE_DIR "/") + name));
    std::vector<rt::TimelineEvent> timeline;
    std::string error;
    EXPECT_TRUE(rt::parse_timeline(text, timeline, error)) << name << ": " << error;
    return timeline;
}

// Steps until `done` holds, at most `limit` frames; false when it never did.
template <class Done> bool step_until(PlayRig& rig, Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        rig.frames();
    }
    return done();
}

void tap(PlayRig& rig, int key) {
    rig.backend.key_down(key);
    rig.frames();
    rig.backend.key_up(key);
    rig.frames();
}

TEST(LevelEnd, APitShowsTheFailedPanelAndItsRestartReplaysTheLevel) {
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_tutorial"));
    rig.play(timeline_file("tests/fixtures/hd_tutorial_pit.txt"), 420);
    ASSERT_FALSE(rt::exists<player>()) << "the hero should have fallen into the gap";
    ASSERT_TRUE(step_until(rig, [] { return rt::exists<level_failed>(); }, 120)) << "no failed panel";
    ASSERT_NE(rt::first<restart>(), nullptr);

    rig.frames(60);  // the panel slides in; restart has the focus
    EXPECT_TRUE(rt::first<restart>()->selected);
    tap(rig, rt::key::enter);
    EXPECT_TRUE(rt::exists<Transition>());
    ASSERT_TRUE(step_until(rig, [] { return rt::exists<player>(); }, 60)) << "the level never restarted";
    EXPECT_EQ(rig.room(), "hd_tutorial");
    EXPECT_FALSE(rt::exists<level_failed>());
    EXPECT_EQ(rt::first<player>()->x, 200) << "a restart starts at the level's start";
}

TEST(LevelEnd, TheFlagShowsTheCompletePanelAndContinueLeavesForTheNextTutorial) {
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_tutorial"));
    rig.play(timeline_file("assets/rooms/hd_tutorial.run.txt"), 1700);
    ASSERT_TRUE(step_until(rig, [] { return rt::exists<level_complete>(); }, 200)) << "no complete panel";
    level_complete* panel = rt::first<level_complete>();
    rig.frames(150);  // every star is out
    EXPECT_GE(panel->goal_stars, 1);
    const double scales[] = {panel->star1_scale, panel->star2_scale, panel->star3_scale};
    for (int s = 0; s < panel->goal_stars; ++s) EXPECT_GT(scales[s], 0.9) << "star " << s + 1;
    EXPECT_TRUE(rt::first<continue_button>()->selected);

    tap(rig, rt::key::enter);
    ASSERT_TRUE(step_until(rig, [&] { return rig.room() != "hd_tutorial"; }, 60));
    EXPECT_EQ(rig.room(), "hd_tutorial2");
}

}  // namespace
