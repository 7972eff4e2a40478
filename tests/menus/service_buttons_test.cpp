// The rate, game-service and social buttons: with external links off (as the
// game is built) the five remove themselves yet still post the world
// highscores and, where the service is available, the earned achievements;
// what each does on a click once links are on; the stub service's notes; and
// Rate, which asks nothing before it opens the store page.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "menus/Achievements.h"
#include "menus/Facebook.h"
#include "menus/Leaderboards.h"
#include "menus/MoreGames.h"
#include "menus/Rate.h"
#include "menus/Twitter.h"
#include "menus/game_service_ids.h"
#include "menus/social_pages.h"
#include "shell/ctrl_tween.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/store_pages.h"
#include "shell/transition.h"
#include "tests/menus/menu_rig.h"

namespace {

namespace id = game_service_id;

// The buttons stand in one row of a test room.
constexpr double k_row = 300;
// The same constants place the buttons in the map and aim the clicks, so a button can be moved in
// one place.
constexpr double k_leaderboards_x = 100, k_achievements_x = 300, k_facebook_x = 500, k_twitter_x = 700,
                 k_more_games_x = 900, k_rate_x = 1100;

// A game service that records what the game asks of it.
struct RecordingService final : rt::GameService {
    // Both start off. ServiceRig sets them before the room is entered, because the buttons already
    // use the service on entry.
    bool is_available = false, is_signed_in = false;
    int sign_ins = 0, leaderboard_screens = 0, achievement_screens = 0;
    // Kept in call order with repeats, so tests can check the order of the posts and count a
    // second round.
    std::vector<std::pair<std::string, double>> scores, achievements;

    bool available() override { return is_available; }
    bool signed_in() override { return is_signed_in; }
    void sign_in() override { ++sign_ins; }
    void post_score(const std::string& board, double score) override { scores.emplace_back(board, score); }
    void post_achievement(const std::string& a, double percent) override { achievements.emplace_back(a, percent); }
    void show_leaderboards() override { ++leaderboard_screens; }
    void show_achievements() override { ++achievement_screens; }

    // Folds the posts into a set, so order and repeats do not matter to the comparison, and checks
    // on the way that each was posted at 100 percent.
    std::set<std::string> achieved() const {
        std::set<std::string> out;
        for (const auto& [a, percent] : achievements) {
            EXPECT_EQ(percent, 100) << a;
            out.insert(a);
        }
        return out;
    }
};

struct ServiceOptions {
    bool available = false;
    bool links = false;                 // external links on, so the five stay (never so in the game)
    // Not iOS, so entering the room on the default options asks for no sign-in.
    rt::OsKind os = rt::OsKind::linux_os;
    bool signed_in = false;
};

// A room with the five buttons in a row and Rate, entered on this save.
struct ServiceRig : MenuRig {
    // Only a view of the service: the runtime owns it once the constructor has moved it in, so the
    // pointer must not be deleted here or used after the runtime drops it.
    RecordingService* service = nullptr;

    // System, service, link switch and save are all set before enter(), as the buttons decide on
    // entry whether to stay and what to post.
    explicit ServiceRig(const std::string& save, ServiceOptions o = {}) {
        backend.set_os(o.os);
        auto s = std::make_unique<RecordingService>();
        // Taken before the move below, which leaves s empty.
        service = s.get();
        service->is_available = o.available;
        service->is_signed_in = o.signed_in;
        runtime->set_game_service(std::move(s));
        global::external_links = o.links;
        set_save_text("[save1]\n" + save);
        EXPECT_TRUE(enter("menu", test_map("menu", 1200, 720,
                                           {{"Leaderboards", k_leaderboards_x, k_row}, {"Achievements", k_achievements_x, k_row},
                                            {"Facebook", k_facebook_x, k_row}, {"Twitter", k_twitter_x, k_row},
                                            {"MoreGames", k_more_games_x, k_row}, {"Rate", k_rate_x, k_row}})));
        frames(1);
    }
    void click_at(double x) { click(x, k_row); }
};

// Builds one line of save text: world 2 with 2005 gives "world 2 highscore=2005" and a newline.
std::string score_line(int w, double score) { return "world " + std::to_string(w) + " highscore=" +
                                                      rt::number_text(score) + "\n"; }

TEST(ServiceButtons, RemoveThemselvesYetPostTheHighscoresOnEveryEntry) {
    std::string save;
    // Each world gets a different score, 1005 to 6005, so one posted to the wrong board shows up.
    for (int w = 1; w <= 6; ++w) save += score_line(w, w * 1000 + 5);
    ServiceRig rig(save + "money=20000\n10=2\n", {.available = true});
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    for (bool present : {rt::exists<Leaderboards>(), rt::exists<Achievements>(), rt::exists<Facebook>(),
                         rt::exists<Twitter>(), rt::exists<MoreGames>()})
        EXPECT_FALSE(present);
    EXPECT_TRUE(rt::exists<Rate>()) << "Rate has no such test";
    std::vector<std::pair<std::string, double>> expected;
    for (int w = 1; w <= 6; ++w) expected.emplace_back(std::string(id::world_leaderboards[w - 1]), w * 1000 + 5);
    // Compares order as well as content: worlds 1 to 6, once each.
    EXPECT_EQ(rig.service->scores, expected);
    EXPECT_FALSE(rig.service->achieved().empty());
    EXPECT_EQ(rig.service->leaderboard_screens + rig.service->achievement_screens, 0);
    // Enters the room again with the same service, so its records add up: 6 scores from the first
    // entry and 6 from this one.
    rt::room_restart();
    rig.frames(2);
    EXPECT_EQ(rig.service->scores.size(), 12u) << "again at the next entry";
}

TEST(ServiceButtons, TheEarnedAchievementsArePostedWhereTheServiceIsAvailable) {
    struct Case { std::string save; std::set<std::string> earned; };
    // The ids are string views, which do not turn into std::string by themselves inside the sets.
    auto s = [](std::string_view v) { return std::string(v); };
    // Coins earn in steps and keep the lower ones: 99 earns nothing, 100 the first, 5000 three,
    // 20000 four. Keys 10, 15 and so on to 35 stand for worlds 1 to 6, index key / 5 - 2, so 35
    // gives index 5. Values 2, 3 and 4 earn the world, 1 does not.
    const Case cases[] = {
        {"", {}},
        {"money=99\n", {}},
        {"money=100\n", {s(id::coin_achievements[0])}},
        {"money=999\n", {s(id::coin_achievements[0])}},
        {"money=5000\n", {s(id::coin_achievements[0]), s(id::coin_achievements[1]), s(id::coin_achievements[2])}},
        {"money=20000\n", {s(id::coin_achievements[0]), s(id::coin_achievements[1]), s(id::coin_achievements[2]),
                           s(id::coin_achievements[3])}},
        {"jump upgrade=1\n", {s(id::jump_upgrade_achievement)}},
        {"run upgrade=3\n", {s(id::run_upgrade_achievement)}},
        {"fire upgrade=5\n", {}},
        {"fire upgrade=6\n", {s(id::top_skill_achievement)}},
        {"jump upgrade=6\n", {s(id::jump_upgrade_achievement), s(id::top_skill_achievement)}},
        {"run upgrade=7\n", {s(id::run_upgrade_achievement)}},               // past the top is not at it
        {"10=1\n", {}},                                                       // open, not cleared
        {"10=2\n", {s(id::world_achievements[0])}},
        {"35=4\n15=3\n20=1\n", {s(id::world_achievements[5]), s(id::world_achievements[1])}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        ServiceRig rig(c.save, {.available = true});
        EXPECT_EQ(rig.service->achieved(), c.earned);
    }
    ServiceRig unavailable("money=20000\n10=2\njump upgrade=6\n");
    EXPECT_TRUE(unavailable.service->achievements.empty()) << "nothing without the service";
    // The save holds no highscore at all, and still one score is posted for each of the six
    // worlds.
    EXPECT_EQ(unavailable.service->scores.size(), 6u) << "the highscores are posted without asking";
}

TEST(ServiceButtons, SignInFirstOnIosOnly) {
    struct Case { rt::OsKind os; bool signed_in; int sign_ins; };
    for (const Case& c : {Case{rt::OsKind::ios, false, 2}, Case{rt::OsKind::ios, true, 0},
                          Case{rt::OsKind::android, false, 0}, Case{rt::OsKind::windows, false, 0}}) {
        // The service stays unavailable in all four cases, so the sign-in request does not depend
        // on that.
        ServiceRig rig("", {.os = c.os, .signed_in = c.signed_in});
        EXPECT_EQ(rig.service->sign_ins, c.sign_ins) << "Leaderboards and Achievements, once each";
    }
}

TEST(ServiceButtons, TheStubServiceLeavesNotesNotProblems) {
    // GameRig installs no RecordingService, so the posts reach the runtime's own stub.
    GameRig rig;
    rig.set_save_text("[save1]\n6=1\nshop tutorial=3\nworld 2 highscore=1500\n");
    rt::clear_log();
    ASSERT_TRUE(rig.start("menu"));
    rig.frames(2);
    EXPECT_TRUE(rt::log_messages().empty());
    // The posts go in world order, so index 1 below is world 2, the one with a score in the save.
    ASSERT_EQ(rt::log_notes().size(), 6u) << "one note a post";
    EXPECT_EQ(rt::log_notes()[1], "game service unavailable: score 1500 not posted to brixo.leaderboard.world2");
    // Clears the notes along with the problems.
    rt::clear_log();
    EXPECT_TRUE(rt::log_notes().empty());
}

// ---- With links on: what the clicks would do -------------------------------------------------

TEST(ServiceButtonClicks, EachButtonDoesItsWork) {
    // Stage 3 is needed as well as the links: at stage 0 these buttons stay but refuse the press.
    ServiceRig rig("shop tutorial=3\n", {.available = true, .links = true});
    ASSERT_TRUE(rt::exists<Leaderboards>());
    rig.click_at(k_facebook_x);
    rig.click_at(k_twitter_x);
    EXPECT_EQ(rig.backend.opened_urls(),
              (std::vector<std::string>{std::string(k_facebook_page), std::string(k_twitter_page)}));
    // Comes last because it starts a Transition, which could hold back the clicks after it.
    rig.click_at(k_more_games_x);
    EXPECT_EQ(rig.transitions(), std::vector<int>{room::rm_settings});
    EXPECT_EQ(rig.plays("sfx_click"), 3);
}

TEST(ServiceButtonClicks, LeaderboardsPostsAgainAndShowsTheBoards) {
    for (bool available : {false, true}) {
        SCOPED_TRACE(available);
        ServiceRig rig("shop tutorial=3\nworld 3 highscore=70\n", {.available = available, .links = true});
        // Drops the sounds of the entry, so the counts below belong to the click alone.
        rig.backend.clear_sound_calls();
        rig.click_at(k_leaderboards_x);
        // The system here is not iOS, so the entry asked for nothing and this one request comes
        // from the click.
        EXPECT_EQ(rig.service->sign_ins, 1);
        EXPECT_EQ(rig.plays("sfx_coin"), 1);
        ASSERT_EQ(rig.service->scores.size(), 12u);
        // Scores 0 to 5 were posted on entry and 6 to 11 by the click, so index 8 is world 3 in
        // the second round.
        EXPECT_EQ(rig.service->scores[8], std::make_pair(std::string(id::world_leaderboards[2]), 70.0));
        EXPECT_EQ(rig.service->leaderboard_screens, available ? 1 : 0);
    }
}

TEST(ServiceButtonClicks, AchievementsPostsTheClearedWorldsWorldSixOnAndroidOnly) {
    struct Case { rt::OsKind os; size_t posted; };
    for (const Case& c : {Case{rt::OsKind::android, 3}, Case{rt::OsKind::windows, 2}}) {
        // Worlds 1, 4 and 6 are cleared here. A click posts all three on Android, but leaves out
        // world 6 on Windows.
        ServiceRig rig("shop tutorial=3\n10=2\n25=3\n35=2\n", {.available = true, .links = true, .os = c.os});
        // The entry has already posted the earned achievements; they are dropped so that only the
        // click's posts are counted.
        rig.service->achievements.clear();
        rig.click_at(k_achievements_x);
        EXPECT_EQ(rig.service->achievements.size(), c.posted);
        EXPECT_EQ(rig.service->achievement_screens, 1);
        EXPECT_EQ(rig.plays("sfx_coin"), 1);
    }
}

TEST(ServiceButtonClicks, StageZeroAndDialogsSilenceThemButNotRate) {
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "a dialog is open" : "stage 0");
        // Each pass has just one reason for silence: the dialog pass is at stage 3, and the other
        // has no dialog but an empty save, which is stage 0.
        ServiceRig rig(dialog ? "shop tutorial=3\n" : "", {.available = true, .links = true});
        if (dialog) open_notice("t", "a", "b", "c");
        rig.backend.clear_sound_calls();
        for (double x : {k_leaderboards_x, k_achievements_x, k_facebook_x, k_twitter_x, k_more_games_x}) rig.click_at(x);
        EXPECT_EQ(rig.plays("sfx_click") + rig.plays("sfx_coin"), 0);
        EXPECT_TRUE(rig.transitions().empty());
        EXPECT_EQ(rig.service->leaderboard_screens + rig.service->achievement_screens, 0);
        // Clicked on the same rig in the same state, so the block on the other five is shown not
        // to reach Rate.
        rig.click_at(k_rate_x);
        EXPECT_EQ(rig.backend.opened_urls(), std::vector<std::string>{std::string(k_android_store_page)});
    }
}

TEST(ServiceButtonClicks, RateOpensTheStorePageOnAReleaseOverIt) {
    ServiceRig rig("");  // links off, stage 0: Rate still answers
    // The press lands well away from the button, so only the release can be what opens the page.
    rig.backend.mouse_down(0, 600, 600);
    rig.frames(1);
    rig.backend.mouse_up(0, k_rate_x, 300);
    rig.frames(1);
    EXPECT_EQ(rig.backend.opened_urls(), std::vector<std::string>{std::string(k_android_store_page)})
        << "a release over it is enough";
}

}  // namespace
