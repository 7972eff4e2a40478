// The main menu: the room as it is entered, where Classic leads on each save
// (and what it writes), the first shop visit's lit Shop button over the
// darkening cover, the keyboard focus grid with and without a settings button,
// the logo's drop, replay and end-the-game key, the music, the random hero's
// outfit rules, the clouds, the dormant daily reward and the captions' fit.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/gamepad_bridge.h"
#include "menus/Achievements.h"
#include "menus/Classic.h"
#include "menus/Cloud.h"
#include "menus/Facebook.h"
#include "menus/Leaderboards.h"
#include "menus/Levels.h"
#include "menus/MoreGames.h"
#include "menus/PlayerMenu.h"
#include "menus/Rate.h"
#include "menus/Settings.h"
#include "menus/Shop.h"
#include "menus/Title.h"
#include "menus/Twitter.h"
#include "menus/menu_music.h"
#include "shell/Button.h"
#include "shell/ctrl_tween.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "tests/menus/menu_rig.h"

namespace {

namespace key = rt::key;

// Both lines end in a newline, so a test can append further keys directly, as the Classic cases do
// with k_done + c.save.
constexpr const char* k_done = "6=1\nshop tutorial=3\n";  // tutorials and the shop's notices behind
// Equals the default fallback of saved(), so a key that is absent from the save compares equal to
// it. The two values have to change together.
constexpr double k_missing = -1;

struct MainMenuRig : MenuRig {
    // The main menu from its room file (or `map`), entered on this save, keyboard mode unless `touch`.
    explicit MainMenuRig(const std::string& save = k_done, bool touch = false, const std::string& map = "") {
        // Device mode and save text go in before enter(), since Classic already takes the first
        // focus while the room starts.
        global::mobile = touch;
        set_save_text("[save1]\n" + save);
        EXPECT_TRUE(enter("menu", map));
        // One step has therefore run before a test's own code begins. Tests that count steps from
        // the entry start at 1 or use a bare GameRig.
        frames(1);
    }
    // The room of the Transition under way, if any.
    std::optional<int> leaving_for() const {
        // Takes the last live Transition in world order. No Transition gives nullopt, which is how
        // the tests state that a press was refused.
        const std::vector<int> to = transitions();
        return to.empty() ? std::nullopt : std::optional<int>(to.back());
    }
};

// The menu without a settings button: the real room's other pieces.
std::string menu_without_settings() {
    // The map places no Title, Rate, PlayerMenu or Cloud either, so tests on it must not fetch
    // those through the<T>(), which dereferences what it finds.
    return test_map("menu", 1200, 720,
                    {{"gamepad_bridge", 0, 0}, {"menu_music", 0, 0}, {"Achievements", 80, 80},
                     {"Classic", 600, 306}, {"Levels", 600, 440}, {"Shop", 574, 574}, {"Leaderboards", 80, 440},
                     {"MoreGames", 80, 574}, {"Facebook", 1120, 306}, {"Twitter", 1120, 440}});
}

TEST(MainMenuRoom, LoadsCleanlyWithLogoButtonsFigureAndClouds) {
    MainMenuRig rig("gdpr=0\n" + std::string(k_done));
    // enter() clears the log just before the room starts, so any message here comes from this
    // entry and fails the test with its own text.
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    for (bool present : {rt::exists<Title>(), rt::exists<Classic>(), rt::exists<Levels>(), rt::exists<Shop>(),
                         rt::exists<Settings>(), rt::exists<PlayerMenu>(), rt::exists<Cloud>(), rt::exists<Rate>(),
                         rt::exists<menu_music>(), rt::exists<gamepad_bridge>()})
        EXPECT_TRUE(present);
    // External links are off: the game-service and social buttons are gone at once.
    for (bool present : {rt::exists<Achievements>(), rt::exists<Leaderboards>(), rt::exists<MoreGames>(),
                         rt::exists<Facebook>(), rt::exists<Twitter>()})
        EXPECT_FALSE(present);
    EXPECT_FALSE(rt::exists<question>()) << "no notice and no daily reward";
    EXPECT_EQ(rig.the<Title>().x, 600) << "centred on the view";
    // Comparing the whole list also proves that no second button has the focus.
    EXPECT_EQ(rig.focused(), std::vector<std::string>{"Classic"});
}

TEST(MainMenuClassic, LeadsByTheRunAndTheWorld) {
    // An easy of k_missing means that the press must leave that key unwritten; 0 means that it
    // must write 0.
    struct Case { std::string save; std::optional<int> room; double easy; };
    // Without a run, world w leads to room 7 + w: world 6 to 13, world 3 to 10. With a run the
    // level decides: level 7 goes to 25 and level 30 to 48. Values that are fractional or out of
    // range fall back to world 1's menu.
    const Case cases[] = {
        {"", room::world1_menu, k_missing},                        // a new run: world 1's menu, nothing written
        {"last world=6\n", 13, k_missing},
        {"last world=3\nclassic=0\n", 10, k_missing},
        {"last world=0\n", room::world1_menu, k_missing},        // no world: read as its default, world 1
        {"last world=7\n", room::world1_menu, k_missing},
        {"last world=2.5\n", room::world1_menu, k_missing},
        {"last world=-1e300\n", room::world1_menu, k_missing},
        {"classic=1\n", room::world1_menu, 0},                     // "classic level" missing: level 1
        {"classic=1\nclassic level=6\n", 9, 0},
        {"classic=1\nclassic level=7\n", 25, 0},
        {"classic=1\nclassic level=26\n", 13, 0},
        {"classic=1\nclassic level=30\n", 48, 0},
        {"classic=2\nclassic level=5\n", 23, 0},                   // any run flag but 0 resumes
        {"classic=1\nclassic level=31\n", room::world1_menu, 0},  // no level: read as its default, level 1
        {"classic=1\nclassic level=0\n", room::world1_menu, 0},
        {"classic=1\nclassic level=12.5\n", room::world1_menu, 0},
        {"classic=1\nclassic level=1e10\n", room::world1_menu, 0},
        {"classic=1\nclassic level=-inf\n", room::world1_menu, 0},
        {"classic=1\nclassic level=12\nlast world=9\n", 30, 0},    // a run ignores "last world"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        // Each case needs a fresh rig, because the click starts a Transition and may write to the
        // save.
        MainMenuRig rig(k_done + c.save);
        rig.click(rig.the<Classic>());
        EXPECT_EQ(rig.leaving_for(), c.room);
        EXPECT_EQ(rig.saved(save_key::easy), c.easy);
        EXPECT_EQ(rig.plays("sfx_click"), 1);
    }
}

TEST(MainMenuClassic, ResumesARunAtTheWorldMenuOrTheLevel) {
    // "classic level" k -> room: a world's first level reopens its menu, the others go on in the level.
    struct Range { int first, last, room_of_first; };
    // Five levels make a world. The first level of world w gives room 7 + w, and any other level k
    // gives k + 18: level 12 opens 30, level 15 opens 33. Room 24, which level 6 would have had,
    // is skipped because level 6 opens menu 9.
    const Range table[] = {{1, 1, 8},   {2, 5, 20},   {6, 6, 9},   {7, 10, 25},  {11, 11, 10}, {12, 15, 30},
                           {16, 16, 11}, {17, 20, 35}, {21, 21, 12}, {22, 25, 40}, {26, 26, 13}, {27, 30, 45}};
    for (const Range& r : table)
        for (int k = r.first; k <= r.last; ++k)
            EXPECT_EQ(classic_click_room(1, 1, k), r.room_of_first + (k - r.first)) << "classic level " << k;
    // 29.999 must be neither cut to 29, which would give room 47, nor rounded to 30, which would
    // give 48. The infinity and NaN check that such a value is rejected before it can serve as a
    // level number.
    for (double k : {-1.0, 0.0, 31.0, 1.5, 29.999, 1e300, -HUGE_VAL, double(NAN)})
        EXPECT_EQ(classic_click_room(1, 1, k), room::world1_menu) << "classic level " << k << " reads as level 1";
}

TEST(MainMenuLevels, OpensTheLevelSelect) {
    MainMenuRig rig;
    rig.click(rig.the<Levels>());
    EXPECT_EQ(rig.leaving_for(), room::level_select);
    EXPECT_EQ(rig.the<Levels>().image_speed, 0);
}

TEST(MainMenuShopTutorial, OnlyShopAnswersAtStageZero) {
    // The save has no "shop tutorial" key, which reads as stage 0. Touch mode keeps the keyboard
    // navigator out of the test.
    MainMenuRig rig("6=0\n", true);  // no notice on this save: nothing but the stage holds the buttons
    rig.click(rig.the<Classic>());
    rig.click(rig.the<Levels>());
    EXPECT_EQ(rig.leaving_for(), std::nullopt);
    EXPECT_EQ(rig.plays("sfx_click"), 0) << "a refused press is silent";
    rig.click(rig.the<Shop>());
    // The same rig goes on after two refused presses, so this also shows that they left nothing
    // behind that blocks Shop.
    EXPECT_EQ(rig.leaving_for(), room::rm_shop);
    EXPECT_EQ(rig.saved(save_key::shop_tutorial), 1);
    EXPECT_FALSE(rig.the<Shop>().ac) << "the cover clears";
}

TEST(MainMenuShopTutorial, LaterStagesAreKeptAndLeaveTheCoverClear) {
    for (double stage : {1.0, 2.0, 3.0}) {
        // This save lacks the "6=1" of k_done, and dialogs may open on it. The loop below removes
        // them one at a time with a frame between, in case another follows.
        MainMenuRig rig("shop tutorial=" + rt::number_text(stage) + "\n");
        while (rt::exists<question>()) rt::first<question>()->destroy(), rig.frames(1);
        // Longer than the 30 steps a stage-0 cover takes to darken fully, so an alpha of 0
        // afterwards means that it did not start.
        rig.frames(40);
        EXPECT_EQ(rig.the<Shop>().alpha, 0);
        rig.click(rig.the<Shop>());
        EXPECT_EQ(rig.leaving_for(), room::rm_shop);
        // Only the press at stage 0 advances the stage; a later one must not be set back to 1.
        EXPECT_EQ(rig.saved(save_key::shop_tutorial), stage);
    }
}

TEST(MainMenuShopTutorial, TheCoverDarkensToThreeQuartersInThirtySteps) {
    struct Case { int steps; double alpha; };
    // The cover gains 0.75 / 30 = 0.025 a step: 10 steps give 0.25 and 29 give 0.725. The 90-step
    // case proves that it stops at 0.75.
    const Case cases[] = {{1, 0.025}, {10, 0.25}, {29, 0.725}, {30, 0.75}, {90, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // A bare GameRig, because the constructor of MainMenuRig already runs a frame and would
        // shift every count by one.
        GameRig rig;
        rig.set_save_text("[save1]\n6=0\n");
        ASSERT_TRUE(rig.start("menu"));
        rig.frames(c.steps);
        EXPECT_NEAR(rig.save().read(save_key::shop_tutorial, 0), 0, 0);
        // The tolerance absorbs rounding, as 0.025 has no exact binary form and the error may
        // build up over the steps.
        EXPECT_NEAR(rt::first<Shop>()->alpha, c.alpha, 1e-9);
    }
}

TEST(MainMenuShopTutorial, TheNoticeHoldsTheCoverAndTheFocusThenEnterOpensTheShop) {
    // With "6=1" and no tutorial key the stage is 0 and the notice opens; with "6=0", as in the
    // tests above, it does not.
    MainMenuRig rig("6=1\n");
    ASSERT_TRUE(rt::exists<question>()) << "the stage-0 notice";
    // Without the dialog the cover would have reached about 0.5 by now, so an alpha of 0 shows
    // that it is held and not merely slow.
    rig.frames(20);
    EXPECT_EQ(rig.the<Shop>().alpha, 0) << "the cover waits for the dialog";
    EXPECT_TRUE(rig.the<Classic>().selected && !rig.the<Shop>().selected) << "the navigator waits for it too";
    rt::first<question>()->destroy();
    // A single step must be enough for the navigator to move from Classic to Shop once the dialog
    // is gone.
    rig.frames(1);
    EXPECT_EQ(rig.focused(), std::vector<std::string>{"Shop"});
    EXPECT_EQ(rig.plays("sfx_doublejump"), 1) << "the move to Shop ticks";
    for (int k : {key::up, key::left, key::right, key::down}) rig.tap(k);
    EXPECT_EQ(rig.focused(), std::vector<std::string>{"Shop"}) << "at stage 0 the focus stays";
    rig.tap(key::enter);
    EXPECT_EQ(rig.leaving_for(), room::rm_shop);
    EXPECT_EQ(rig.saved(save_key::shop_tutorial), 1);
}

// The focused cell after `keys` from `from`: a button's kind name, or "(h, v)" for an empty cell.
std::string focus_after(MainMenuRig& rig, const std::string& from, const std::vector<int>& keys) {
    struct Cell { const char* name; int h, v; };
    // The empty cells are spelled exactly as the last line of this function builds them, space
    // included, so a result can be passed back in as a start. A name that is not listed leaves the
    // navigator where it is.
    const Cell cells[] = {{"Settings", 0, 0}, {"Classic", 1, 0}, {"Levels", 1, 1}, {"Shop", 1, 2},
                          {"(2, 0)", 2, 0},  {"(2, 1)", 2, 1}};
    // The navigator's cell is kept on Classic, so the helper writes it there directly instead of
    // steering with keys, which would rely on the moves under test.
    Classic& nav = rig.the<Classic>();
    for (const Cell& c : cells)
        if (from == c.name) nav.h = c.h, nav.v = c.v;
    // Lets the buttons take up the new cell before the first key; otherwise the key would act on a
    // focus that was not yet settled.
    rig.frames(1);
    for (int k : keys) rig.tap(k);
    std::vector<std::string> now = rig.focused();
    if (now.size() == 1) return now[0];
    // Reached with no focused button or with several. Several is an error, since the cell name
    // below only makes sense for an empty cell.
    EXPECT_TRUE(now.empty()) << "one button or none";
    return "(" + std::to_string(nav.h) + ", " + std::to_string(nav.v) + ")";
}

TEST(MainMenuFocus, WithSettingsTheGridHasSixCells) {
    struct Case { const char* from; const char* left; const char* right; const char* up; const char* down; };
    // Column 2 has no third cell. The moves that would reach (2, 2), which are right from Shop, up
    // from (2, 0) and down from (2, 1), end on Shop. Column 0 holds Settings alone, so up and down
    // stay there.
    const Case table[] = {
        {"Classic", "Settings", "(2, 0)", "Shop", "Levels"},
        {"Levels", "Settings", "(2, 1)", "Classic", "Shop"},
        {"Shop", "Settings", "Shop", "Levels", "Classic"},
        {"Settings", "(2, 0)", "Classic", "Settings", "Settings"},
        {"(2, 0)", "Classic", "Settings", "Shop", "(2, 1)"},
        {"(2, 1)", "Levels", "Settings", "(2, 0)", "Shop"},
    };
    // One rig serves the whole table, because focus_after sets the starting cell anew before each
    // key.
    MainMenuRig rig;
    for (const Case& c : table) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(focus_after(rig, c.from, {key::left}), c.left);
        EXPECT_EQ(focus_after(rig, c.from, {key::right}), c.right);
        EXPECT_EQ(focus_after(rig, c.from, {key::up}), c.up);
        EXPECT_EQ(focus_after(rig, c.from, {key::down}), c.down);
    }
    EXPECT_EQ(rig.leaving_for(), std::nullopt);
}

TEST(MainMenuFocus, WithoutSettingsOnlyTheMiddleColumnLives) {
    struct Case { const char* from; std::vector<int> keys; const char* focused; };
    const Case table[] = {
        {"Classic", {key::down}, "Levels"}, {"Levels", {key::down}, "Shop"}, {"Shop", {key::down}, "Classic"},
        {"Classic", {key::up}, "Shop"},     {"Shop", {key::up}, "Levels"},   {"Levels", {key::left}, "Levels"},
        {"Classic", {key::left}, "Classic"},
    };
    MainMenuRig rig(k_done, false, menu_without_settings());
    // Leaving the settings button out of the room must not log a problem, for instance from a
    // lookup that finds nothing.
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    for (const Case& c : table) EXPECT_EQ(focus_after(rig, c.from, c.keys), c.focused) << c.from;
    // Right from Classic or Levels leaves every button for one step, then lands on Shop with a tick;
    // on Shop it wraps straight back to Shop.
    for (const char* from : {"Classic", "Levels"}) {
        SCOPED_TRACE(from);
        // An empty key list only places the focus and runs one step.
        focus_after(rig, from, {});
        // Counted after the placing, because moving the focus there may itself have ticked.
        const int ticks = rig.plays("sfx_doublejump");
        rig.tap(key::right);
        EXPECT_TRUE(rig.focused().empty());
        rig.frames(1);
        EXPECT_EQ(rig.focused(), std::vector<std::string>{"Shop"});
        EXPECT_EQ(rig.plays("sfx_doublejump"), ticks + 1);
    }
    // The loop above left the focus on Shop, so placing it there again makes no sound and the
    // count can be taken first.
    const int ticks = rig.plays("sfx_doublejump");
    EXPECT_EQ(focus_after(rig, "Shop", {key::right}), "Shop");
    EXPECT_EQ(rig.plays("sfx_doublejump"), ticks);
}

TEST(MainMenuFocus, AnEmptyCellTakesNoEnter) {
    MainMenuRig rig;
    // From Classic this reaches the empty cell (2, 0); the next right wraps round to Settings.
    rig.tap(key::right);
    EXPECT_TRUE(rig.focused().empty());
    rig.tap(key::enter);
    EXPECT_EQ(rig.leaving_for(), std::nullopt);
    rig.tap(key::right);
    EXPECT_EQ(rig.focused(), std::vector<std::string>{"Settings"});
    // The way back: the first left wraps from Settings to (2, 0), the second reaches Classic.
    rig.tap(key::left);
    rig.tap(key::left);
    rig.tap(key::space);
    EXPECT_EQ(rig.leaving_for(), room::world1_menu) << "Space on Classic";
    // The count covers the whole test, so exactly one ring means that the earlier Enter was
    // silent.
    EXPECT_EQ(rig.plays("sfx_coin"), 1) << "the empty cell's Enter does not ring";
}

TEST(MainMenuFocus, ClassicTakesTheFirstFocusQuietlyAndSquashesAStepLater) {
    // A bare GameRig brings no Ctrl_tween, unlike enter(). The state right after the start can
    // then be checked before any tween can run.
    GameRig rig;
    rig.set_save_text(std::string("[save1]\n") + k_done);
    ASSERT_TRUE(rig.start("menu"));
    Classic& c = *rt::first<Classic>();
    // With both flags set from the start there is no change of focus to notice, hence no tick for
    // the first one.
    EXPECT_TRUE(c.selected && c.old_selected);
    EXPECT_TRUE(c.scaletween.empty());
    // The tween runner arrives only now, and the press look has to start within the two steps that
    // follow.
    rt::create<Ctrl_tween>(0, 0);
    rig.frames(2);
    EXPECT_FALSE(c.scaletween.empty()) << "the press look";
    rig.frames(30);
    EXPECT_LT(c.image_xscale, 1);
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0);
}

TEST(MainMenuFocus, TouchDevicesHaveNoNavigator) {
    MainMenuRig rig(k_done, true);
    EXPECT_TRUE(rig.focused().empty());
    rig.tap(key::down);
    rig.tap(key::enter);
    EXPECT_TRUE(rig.focused().empty());
    EXPECT_EQ(rig.leaving_for(), std::nullopt);
}

TEST(MainMenuTitle, DropsInAndSlidesTheViewToTheTop) {
    MainMenuRig rig;
    Title& t = rig.the<Title>();
    EXPECT_EQ(t.target_y, 124) << "where the room placed it";
    EXPECT_LT(t.y, 0) << "it starts above the view";
    // Moves the view off the top by hand, so that its return to 0 must come from the logo's slide.
    rt::view().y = 300;
    rig.frames(300);
    // Exact equality: the drop has to finish on the target and not just come close to it.
    EXPECT_EQ(t.y, t.target_y);
    EXPECT_EQ(rt::view().y, 0);
}

TEST(MainMenuTitle, PlaysOnceThenRestsThreeSecondsOnFrameZero) {
    MainMenuRig rig;
    Title& t = rig.the<Title>();
    // Read from the sprite, so the expected length follows the artwork when its frame count
    // changes.
    const int frames = rt::sprites().frames(t.sprite_index);
    ASSERT_GT(frames, 1) << "the logo has an animation to play";
    EXPECT_EQ(t.image_speed, 0.25);
    // One play: frames / 0.25 steps from the start, then the rest.
    int steps = 1;
    while (t.image_speed > 0 && steps < 1000) rig.frames(1), ++steps;
    // At 0.25 a step each frame lasts 4 steps, so 10 frames would take 40. The count began at 1
    // for the step the rig had already run, and the limit of 1000 ends the loop if the logo fails
    // to rest.
    EXPECT_EQ(steps, frames * 4);
    EXPECT_EQ(t.image_index, 0);
    // 179 steps must still be at rest and the next one starts the play again: 180 steps are 3
    // seconds at 60 a second.
    rig.frames(179);
    EXPECT_EQ(t.image_speed, 0);
    rig.frames(1);
    EXPECT_EQ(t.image_speed, 0.25) << "three seconds at 60 steps a second";
}

TEST(MainMenuTitle, BackspaceEndsTheGameAlsoUnderADialog) {
    for (bool dialog : {false, true}) {
        MainMenuRig rig;
        if (dialog) open_notice("t", "a", "b", "c");
        rig.frames(1);
        // Checked before the key, so that neither entering the menu nor opening the notice can be
        // what ended the game.
        EXPECT_FALSE(rig.backend.game_ended());
        rig.tap(key::backspace);
        EXPECT_TRUE(rig.backend.game_ended()) << (dialog ? "with a dialog" : "without one");
    }
}

TEST(MainMenuTitle, TheDailyRewardWaitsForASelector) {
    struct Case { const char* data; const char* line2; const char* key; double before, after; };
    // A missing key counts from its default: revives 10 + 1 = 11, stars 10 + 5 = 15, money 0 +
    // 1000 = 1000. A key that is present is added to, so 100 coins become 600.
    const Case cases[] = {
        {"daily_reward1", "Take this revive for", "revives", k_missing, 11},
        {"daily_reward2", "Take this 500 coins for", "money", 100, 600},
        {"daily_reward3", "Take this 5 stars for", "stars", k_missing, 15},
        {"daily_reward4", "Take this 5 revives for", "revives", 2, 7},
        {"daily_reward5", "Take this 1000 coins for", "money", k_missing, 1000},
        {"daily_reward6", "Take this 10 stars for", "stars", 4, 14},
        {"daily_reward7", "Take this 2000 coins for", "money", k_missing, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // A before of k_missing leaves the key out of the save text altogether, so the reward's
        // own default is what gets tested.
        MainMenuRig rig(std::string(k_done) + (c.before == k_missing ? "" : c.key + std::string("=") +
                                                                           rt::number_text(c.before) + "\n"));
        Title& t = rig.the<Title>();
        // The test plays the part of the selector: the event reads which reward to give from data,
        // so data must be set first.
        t.data = c.data;
        t.event_user(k_daily_reward_event);
        question* q = rt::first<question>();
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->reward);
        EXPECT_EQ(q->title, "Daily reward!");
        EXPECT_EQ(q->text, "Thanks for coming back!");
        EXPECT_EQ(q->text2, c.line2);
        EXPECT_EQ(q->text3, c.data == std::string("daily_reward1") ? "free! Use it wisely ;)"
                                                                    : "free! Use them wisely ;)");
        EXPECT_EQ(q->text4, "");
        EXPECT_EQ(rig.saved(c.key), c.after);
    }
    MainMenuRig rig;
    // No selector, a number past the last reward, and the bare prefix: none of them may open a
    // dialog or write a key.
    for (const char* data : {"", "daily_reward8", "daily_reward"}) {
        rig.the<Title>().data = data;
        rig.the<Title>().event_user(k_daily_reward_event);
    }
    EXPECT_FALSE(rt::exists<question>());
    for (const char* k : {"revives", "money", "stars"}) EXPECT_EQ(rig.saved(k), k_missing) << "nothing credited";
}

TEST(MainMenuMusic, StartsTheLoopOnceAndFollowsMute) {
    struct Case { const char* save; double gain; };
    // Only a mute of exactly 1 silences the game; 2 leaves the full gain, so the key is not read
    // as a plain yes or no.
    for (const Case& c : {Case{"", 1}, Case{"mute=1\n", 0}, Case{"mute=2\n", 1}}) {
        SCOPED_TRACE(c.save);
        MainMenuRig rig(k_done + std::string(c.save));
        const int song = rt::sound("menu_loop");
        int priority = 0;
        EXPECT_EQ(rig.plays("menu_loop", &priority), 1);
        EXPECT_EQ(priority, 1);
        EXPECT_TRUE(rt::audio().is_playing(song));
        EXPECT_EQ(rt::audio().master_gain(), c.gain);
    }
    // Back from another menu screen while the loop plays: left alone, the gain follows "mute" again.
    MainMenuRig rig;
    // A gain that neither mute setting produces, so the 0 at the end must have been set by the new
    // entry.
    rt::audio().set_master_gain(0.5);
    rig.save().write(save_key::mute, 1);
    rt::room_goto("menu");
    rig.frames(2);
    // The count includes the first start, so 1 means that the second entry added none.
    EXPECT_EQ(rig.plays("menu_loop"), 1) << "not restarted";
    EXPECT_EQ(rt::audio().master_gain(), 0);
}

TEST(MainMenuFigure, TheRandomOutfitKeepsItsRules) {
    MainMenuRig rig;
    struct Rule { const char* what; bool (*holds)(const PlayerMenu&); };
    // Each rule has the form "not this, or that as well". Hat 2 with suit 0 breaks the third one:
    // the hat is 2 and the suit is not 1.
    const Rule rules[] = {
        {"heroes 2 to 4 never wear the classic hat", [](const PlayerMenu& p) { return p.player == 1 || p.head_costume != 1; }},
        {"the classic hat comes without a suit", [](const PlayerMenu& p) { return p.head_costume != 1 || p.costume == 0; }},
        {"the santa hat comes with its suit", [](const PlayerMenu& p) { return p.head_costume != 2 || p.costume == 1; }},
        {"the ninja hat comes with its suit", [](const PlayerMenu& p) { return p.head_costume != 3 || p.costume == 2; }},
        {"the samurai hat comes with its suit", [](const PlayerMenu& p) { return p.head_costume != 5 || p.costume == 4; }},
        {"the alien suit comes with the alien hat", [](const PlayerMenu& p) { return p.costume != 3 || p.head_costume == 4; }},
    };
    // Collect what turned up, so that the checks after the loop catch a value that is no longer
    // drawn as well as a forbidden one.
    std::set<int> heroes, hats, alien_suits;
    for (int n = 0; n < 3000; ++n) {
        // Without a new time for each figure, reseeding would repeat the same outfit and the sets
        // would not fill.
        rig.backend.set_time_ms(1000.0 * n);  // the figure reseeds from the clock
        PlayerMenu* p = rt::create<PlayerMenu>(100, 100);
        for (const Rule& r : rules) EXPECT_TRUE(r.holds(*p)) << r.what << ": hero " << p->player << " hat "
                                                            << p->head_costume << " suit " << p->costume;
        heroes.insert(p->player);
        hats.insert(p->head_costume);
        if (p->head_costume == 4) alien_suits.insert(p->costume);
        EXPECT_EQ(p->y, 356);
        // Created at 100, a figure facing right is moved 151 to the right, while one facing left
        // keeps its x.
        EXPECT_EQ(p->x, p->image_xscale > 0 ? 251 : 100) << "facing right it stands further right";
        p->destroy();
    }
    EXPECT_EQ(heroes, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(hats, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(alien_suits, (std::set<int>{0, 1, 2, 3, 4})) << "the alien hat may come with any suit";
}

TEST(MainMenuClouds, DriftAtTheirOwnSpeedAndSize) {
    MainMenuRig rig;
    // Ids are kept instead of pointers, and each cloud is looked up again after the steps.
    std::vector<std::pair<rt::Id, double>> start;
    std::set<double> speeds;
    rt::each<Cloud>([&](Cloud& c) {
        EXPECT_GE(c.hspeed, -0.5);
        EXPECT_LT(c.hspeed, 0.5);
        EXPECT_GE(c.image_xscale, 0.6);
        EXPECT_LT(c.image_xscale, 1);
        EXPECT_EQ(c.image_xscale, c.image_yscale);
        start.emplace_back(c.id(), c.x);
        speeds.insert(c.hspeed);
    });
    ASSERT_GE(start.size(), 3u);
    // The set drops equal speeds, so the sizes match only if no two clouds share one.
    EXPECT_EQ(speeds.size(), start.size()) << "each its own speed";
    rig.frames(10);
    // Speeds lie within half a pixel a step, so ten steps move a cloud by at most 5.
    for (auto [id, x] : start) EXPECT_NEAR(rt::find<Cloud>(id)->x, x + 10 * rt::find<Cloud>(id)->hspeed, 1e-9);
}

TEST(MainMenuLabels, EveryCaptionFitsItsButtonInEveryLanguage) {
    MainMenuRig rig;
    const int font = rt::font("font_cookies_biggest");
    ASSERT_GE(font, 0);
    // Where each caption is centred, from the origin, and the part of the sprite free for it: the
    // face inside the rounded ends, less the badge's end.
    struct Case { int text; const char* sprite; double centre; double badge_left, badge_right; };
    constexpr double k_round_end = 24, k_badge = 80;
    // Centres and limits are both measured from the sprite's origin. On a sprite 300 wide with its
    // origin at 150, Classic's caption could run from -150 + 24 = -126 to 150 - 24 - 80 = 46.
    const Case cases[] = {
        {54, "spr_button_classic", -30, 0, k_badge},
        {55, "spr_button_levels", -40, 0, k_badge},
        {56, "spr_button_shop", 66, k_badge, 0},  // the draw-end copy, the one that shows
    };
    for (const Case& c : cases) {
        const int s = rt::sprite(c.sprite);
        const double left = -rt::sprites().xorigin(s) + k_round_end + c.badge_left;
        const double right = rt::sprites().width(s) - rt::sprites().xorigin(s) - k_round_end - c.badge_right;
        for (int lang = 0; lang < k_language_count; ++lang) {
            const std::string text(*localization(c.text, lang));
            // A centred caption reaches half its width to either side, so both ends are checked:
            // with an off-centre middle, one side runs out of room first.
            const double half = rt::fonts().string_width(font, text) / 2;
            EXPECT_GE(c.centre - half, left) << text;
            EXPECT_LE(c.centre + half, right) << text;
        }
    }
}

}  // namespace
