// The first tutorial played from its start to its goal with the keyboard, as a
// new player would: the goal's records must be in the save file afterwards.
// The keys come from the timeline the browser playthrough plays too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "runtime/headless/headless_runner.h"
#include "tests/core/play_rig.h"

namespace {

constexpr int k_run_frames = 1700;

TEST(TutorialPlaythrough, NewPlayerClearsTheFirstTutorial) {
    std::istringstream text(test::read_file(BRIXO_SOURCE_DIR "/assets/rooms/hd_tutorial.run.txt"));
    std::vector<rt::TimelineEvent> timeline;
    std::string error;
    ASSERT_TRUE(rt::parse_timeline(text, timeline, error)) << error;
    ASSERT_FALSE(timeline.empty()) << "no timeline in assets/rooms/hd_tutorial.run.txt";
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_tutorial"));
    rig.play(timeline, k_run_frames);

    goal* flag = rt::first<goal>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->activated, 1) << "the hero never reached the goal";
    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr) << "the hero died on the way";
    EXPECT_EQ(hero->stopcontrol, 1);
    double score = rt::score();
    EXPECT_GT(score, 0);

    // What the goal left in the file, read back from the stored text
    StoredSave save(rig.save_text());
    EXPECT_GE(save.read("1", 0), 2) << rig.save_text();
    EXPECT_GE(save.read("2", 0), 1);
    EXPECT_EQ(save.read("tutorial 1 best score", 0), score);
    EXPECT_EQ(save.read("current level", 1), 2);
    EXPECT_EQ(save.read("stars", 0), save.read("1", 0));
}

}  // namespace
