// A dialog session on the main menu played with a pad, keys and the mouse as
// the headless runner plays it: the shop notice at room start, the coins-video
// offer, the portal's answer and its thanks notice.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/headless/headless_runner.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/yes_button.h"
#include "tests/support/game_rig.h"

namespace {

// The timeline's events from frame `from` up to `to`, counted from `from`.
std::vector<rt::TimelineEvent> part(const std::vector<rt::TimelineEvent>& all, int from, int to) {
    std::vector<rt::TimelineEvent> out;
    for (rt::TimelineEvent e : all)
        if (e.frame >= from && e.frame < to) {
            e.frame -= from;
            out.push_back(e);
        }
    return out;
}

TEST(DialogFlow, NoticeOfferVideoAndThanksOnTheMainMenu) {
    std::istringstream file(test::read_file(BRIXO_SOURCE_DIR "/tests/fixtures/dialog_run.txt"));
    std::vector<rt::TimelineEvent> timeline;
    std::string error;
    ASSERT_TRUE(rt::parse_timeline(file, timeline, error)) << error;

    GameRig rig;
    rig.set_save_text("[save1]\n6=1\nshop tutorial=0\nmoney=40\n");
    ASSERT_TRUE(rig.start("menu"));

    // The shop notice greets a player whose tutorials are behind them; the pad accepts it.
    rt::play_timeline(rig.backend, *rig.runtime, part(timeline, 0, 2), 2);
    const question* notice = rt::first<question>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, localized_text(125));
    EXPECT_EQ(notice->text, localized_text(126));
    EXPECT_TRUE(notice->reward);
    rt::play_timeline(rig.backend, *rig.runtime, part(timeline, 2, 200), 198);
    EXPECT_FALSE(rt::exists<question>()) << "the pad's face button answered Accept";

    // The coins-video offer, as the shop's more-coins button makes it.
    question* offer = rt::create<question>(0, 0);
    offer->purchase = true;
    offer->title = localized_text(34);
    offer->text = localized_text(29);
    offer->text2 = localized_text(32);
    offer->text3 = localized_text(33);
    offer->text4.clear();
    offer->rewarded = true;
    rt::play_timeline(rig.backend, *rig.runtime, part(timeline, 200, 430), 230);
    ASSERT_EQ(rig.backend.portal_calls().size(), 1u);
    EXPECT_EQ(rig.backend.portal_calls()[0], rt::PortalOp::rewarded_break_coins);
    const question* thanks = rt::first<question>();
    ASSERT_NE(thanks, nullptr) << "the portal's answer opened the thanks notice";
    EXPECT_EQ(thanks->title, "Rewarded Video");
    EXPECT_EQ(thanks->text3, "received 250 coins :)");
    EXPECT_EQ(rig.save().read("money", 0), 290);
    EXPECT_EQ(rt::audio().master_gain(), 1) << "the answer gave the sound back";

    rt::play_timeline(rig.backend, *rig.runtime, part(timeline, 430, 600), 170);
    EXPECT_FALSE(rt::exists<question>());
    EXPECT_EQ(rig.save().read("shop tutorial", 0), 0) << "only the bridge's stage-2 notice finishes the tutorial";
}

}  // namespace
