// The first tutorial played from its start to its goal with the keyboard, as a
// new player would: the goal's records must be in the save file afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"
#include "shell/save_file.h"
#include "tests/core/play_rig.h"

namespace {

constexpr int k_right = 39, k_space = 32;

// Run right, jump the wall and two gaps, ride the spring onto the ledge, wait for
// the moving platform, stand on it across the last gap, run on to the flag.
const std::vector<PlayRig::Hold> k_script{
    {0, 636, {k_right}},
    {281, 306, {k_space}},   // the wall after the jump hint
    {328, 353, {k_space}},   // first gap
    {522, 547, {k_space}},   // second gap
    {878, 896, {k_right}},   // onto the platform when it is back at the near edge
    {1093, 1700, {k_right}}, // off it at the far edge, on to the goal
};

TEST(TutorialPlaythrough, NewPlayerClearsTheFirstTutorial) {
    PlayRig rig;
    ASSERT_TRUE(rig.start("hd_tutorial"));
    rig.play(k_script, 0, 1700);

    goal* flag = rt::first<goal>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->activated, 1) << "the hero never reached the goal";
    player* hero = rt::first<player>();
    ASSERT_NE(hero, nullptr) << "the hero died on the way";
    EXPECT_EQ(hero->stopcontrol, 1);
    double score = rt::score();
    EXPECT_GT(score, 0);

    // What the goal left in the file, read back from the stored text
    rt::HeadlessBackend reader;
    reader.save_file("gamedata.ini", rig.save_text());
    rt::IniStore store(reader);
    SaveFile save(store);
    EXPECT_GE(save.read("1", 0), 2) << rig.save_text();
    EXPECT_GE(save.read("2", 0), 1);
    EXPECT_EQ(save.read("tutorial 1 best score", 0), score);
    EXPECT_EQ(save.read("current level", 1), 2);
    EXPECT_EQ(save.read("stars", 0), save.read("1", 0));
}

}  // namespace
