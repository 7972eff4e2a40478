// The level end panels in a level room of the whole game: the complete panel's
// stars, ripples, confetti and sound, its score floor, title and buttons; the
// failed panel's best score, pacing count and halt under a dialog; both panels'
// slide and keyboard focus; and the star ripple's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/goal.h"
#include "core/player.h"
#include "core/player_death.h"
#include "overlays/ObjectRipple.h"
#include "overlays/end_button.h"
#include "overlays/end_panel.h"
#include "overlays/level_complete.h"
#include "overlays/level_failed.h"
#include "runtime/check.h"
#include "runtime/keys.h"
#include "shell/Button.h"
#include "shell/ctrl_tween.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "tests/support/game_rig.h"

namespace {

constexpr int k_room_w = 4000, k_room_h = 2000;  // room for a view that stands away from the origin
constexpr double k_absent = -1;
constexpr double k_opener_x = 1000, k_opener_y = 100;  // where the goal or the death stands, away from the hero

// A level room of the game rebuilt from a test map (the level set-up object
// first, so the controller, its play mode and the confetti are there).
struct PanelRig : GameRig {
    // `number`: a room of the test's own, added to the room table under that number.
    explicit PanelRig(const std::string& room = "hd_level7", const std::string& save = "",
                      std::vector<Placed> objects = {}, int number = -1) {
        // A number of 0 or more registers the room first, since serve_room and start refer to it
        // by name. The default of -1 leaves the room table as it is.
        if (number >= 0) rt::room_add(number, room);
        // The save goes in before start, so that the objects made in the room already find it. An
        // empty `save` writes no save text here.
        if (!save.empty()) set_save_text("[save1]\n" + save);
        objects.insert(objects.begin(), Placed{"Pumbo_Ninja", 0, 0});
        serve_room(room, test_map(room, k_room_w, k_room_h, objects));
        // EXPECT, not ASSERT: a fatal gtest assertion returns from its function with a value-less
        // return, which a constructor does not allow.
        EXPECT_TRUE(start(room));
        // A level's camera: a screen-sized view 0 (the tests move it)
        rt::View& view = rt::view();
        view.enabled = true;
        view.x = view.y = 0;
        view.width = rt::k_screen_width, view.height = rt::k_screen_height;
    }
    // The panels open as the game opens them, from an alarm (the goal's and the death's alarm 0),
    // so that their first step comes in the frame that makes them.
    level_complete* open_complete() {
        // An alarm of 1 runs out in the next frame, so the single frames() makes the panel and
        // gives it its first step. Tests that count steps start after that one: "step 1" in a loop
        // is the panel's second.
        rt::create<goal>(k_opener_x, k_opener_y)->alarm[0] = 1;
        frames();
        level_complete* panel = rt::first<level_complete>();
        RT_CHECK(panel, "the goal opened no level complete panel");
        return panel;
    }
    level_failed* open_failed() {
        rt::create<player_death>(k_opener_x, k_opener_y)->alarm[0] = 1;
        frames();
        level_failed* panel = rt::first<level_failed>();
        RT_CHECK(panel, "the death opened no level failed panel");
        return panel;
    }
    rt::Instance* open(bool complete) {
        // The two panel types are siblings, so the conditional has no common type until one side
        // is cast to the base; the other side then converts by itself.
        return complete ? static_cast<rt::Instance*>(open_complete()) : open_failed();
    }
    // Two steps pass per tap, one with the key down and one after its release. The release step
    // keeps two taps of the same key apart, so {left, left} counts as two presses.
    void tap(int key) {
        backend.key_down(key);
        frames();
        backend.key_up(key);
        frames();
    }
    // The kinds of the Buttons that have the focus.
    std::vector<std::string> focused() const {
        // Collects every focused button rather than the first, so two buttons focused at once show
        // up as two names and fail the comparison.
        std::vector<std::string> out;
        rt::each<Button>([&](Button& b) {
            if (b.selected) out.push_back(b.kind_name());
        });
        return out;
    }
    // A missing key reads as -1, which keeps "never written" apart from a stored 0.
    double key(std::string_view k) { return save().read(k, k_absent); }
};

// Clean globals and no revive cards around every test.
class EndPanel : public testing::Test {
protected:
    // Runs once per test, after the test body's rigs are gone, and not between the cases of a
    // loop. The card hook has to be cleared because it is static and would otherwise hand the next
    // test ids from a world that no longer exists.
    void TearDown() override {
        reset_game_globals(false);
        level_failed::revive_buy_card = nullptr;
    }
};

// An empty list gives "", which is how a table states that nothing has the focus; two names give
// "a,b".
std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

// The expected count is one star for finishing, one more for hp 1 and one more for shoot 1: hp 1
// with shoot 0 gives 2. Without a hero only the first star is left. Each case then follows 150
// steps and ties ripple, sound and confetti to the same step.
TEST_F(EndPanel, CompleteStarsComeAtTheirStepsEachWithARippleConfettiAndOneSound) {
    struct Case { const char* label; bool hero; int hp, shoot; int stars; };
    const Case cases[] = {
        {"big and shooting", true, 1, 1, 3},
        {"big without shot", true, 1, 0, 2},
        {"small and shooting", true, 0, 1, 2},
        {"small without shot", true, 0, 0, 1},
        {"no hero", false, 0, 0, 1},
    };
    // The steps for a full score. A case with fewer stars is compared with the front of this list,
    // so two stars mean {45, 90}.
    const std::array<int, 3> steps{45, 90, 135};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Placed> objects;
        if (c.hero) objects.push_back({"player", 400, 800});
        PanelRig rig("hd_level7", "", objects);
        if (player* hero = rt::first<player>()) {
            // Set before the panel opens, because goal_stars is worked out when the panel is made.
            hero->hp = c.hp;
            hero->shoot = c.shoot;
        }
        level_complete* panel = rig.open_complete();
        if (player* hero = rt::first<player>()) rt::deactivate(*hero);  // read once, at the panel's creation
        EXPECT_EQ(panel->goal_stars, c.stars);

        std::set<rt::Id> ripples;
        std::vector<int> reveal_steps;
        for (int step = 1; step <= 150; ++step) {
            // Taken before the frame, as the panel slides during it and the ripple is expected
            // where the panel stood beforehand.
            const double panel_x = panel->x, panel_y = panel->y;
            // plays() gives a running total, so the sounds of one step are the difference across
            // its frame.
            const int sounds_before = rig.plays("sndStar");
            rig.frames();
            std::vector<ObjectRipple*> fresh;
            rt::each<ObjectRipple>([&](ObjectRipple& r) {
                // insert reports true only for an id not seen before. Ripples outlive the step
                // that made them, and without this check the same one would count as a new reveal
                // in each following step.
                if (ripples.insert(r.id()).second) fresh.push_back(&r);
            });
            int priority = -1;
            const int sounds = rig.plays("sndStar", &priority) - sounds_before;
            const auto& parts = rt::particles().particles(global::particles);
            // Confetti from an earlier star can still be in the air; an age of 1 picks out the
            // particles born in this frame.
            const auto born = std::count_if(parts.begin(), parts.end(), [](const rt::Particle& p) { return p.age == 1; });
            // A step without a new ripple must be silent and make no confetti. This is what rules
            // out a sound or a burst that comes a step early or late.
            if (fresh.empty()) {
                EXPECT_EQ(sounds, 0) << "step " << step;
                EXPECT_EQ(born, 0) << "step " << step;
                continue;
            }
            // The reveals so far give the zero-based star number: the first ripple is star 0 and
            // uses k_star_dx[0].
            const int star = static_cast<int>(reveal_steps.size());
            reveal_steps.push_back(step);
            ASSERT_EQ(fresh.size(), 1u) << "step " << step;
            // Stops before a fourth reveal could index past the three star slots.
            ASSERT_LT(star, 3);
            // At its slot by where the panel stood, not following its slide
            EXPECT_DOUBLE_EQ(fresh[0]->x, panel_x + end_panel::k_star_dx[star]);
            EXPECT_DOUBLE_EQ(fresh[0]->y, panel_y + end_panel::k_star_dy);
            EXPECT_EQ(sounds, 1);
            EXPECT_EQ(priority, 1);
            EXPECT_EQ(born, 128) << "64 of each confetti type";
        }
        // The loop runs 15 steps beyond the last possible reveal, so a surplus third star at step
        // 135 would be recorded and break this comparison.
        EXPECT_EQ(reveal_steps, std::vector<int>(steps.begin(), steps.begin() + c.stars));
        const double scales[] = {panel->star1_scale, panel->star2_scale, panel->star3_scale};
        // Only earned stars are really tested here, as -1 lets the others through; the next loop
        // holds those to exactly 0. Even a third star has had 15 steps to grow past half size.
        for (int s = 0; s < 3; ++s) EXPECT_GT(scales[s], s < c.stars ? 0.5 : -1) << "star " << s + 1;
        for (int s = c.stars; s < 3; ++s) EXPECT_EQ(scales[s], 0) << "star " << s + 1;
    }
}

// The room has no hero, so exactly one star is earned and star 1 is the one to watch. 45 steps
// bring its reveal; after 150 more the scale must equal 1 exactly, which shows that the growth is
// capped and not just slowed.
TEST_F(EndPanel, EarnedStarGrowsToFullSizeAndStops) {
    PanelRig rig;
    level_complete* panel = rig.open_complete();
    rig.frames(45);
    EXPECT_TRUE(panel->star1_grow);
    rig.frames(150);
    EXPECT_EQ(panel->star1_scale, 1);
    EXPECT_FALSE(panel->star1_grow);
}

TEST_F(EndPanel, CompleteScoreOfZeroIsShownAndKeptAsAThousand) {
    struct Case { double score, kept; };
    for (const Case c : {Case{0, 1000}, Case{500, 500}}) {
        PanelRig rig;
        // Set before the panel opens, so that the panel finds the finished level's score. Zero
        // becomes 1000 both in the score itself and in the drawn line, while 500 passes through
        // unchanged.
        rt::score() = c.score;
        rig.open_complete();
        rig.frames(2);
        EXPECT_EQ(rt::score(), c.kept);
        // Formatted with the runtime's own number_text, and compared with the whole drawn text, so
        // a wrong prefix or extra decimals fail as well.
        const std::string line = "Score: " + rt::number_text(c.kept);
        const auto& drawn = rig.backend.last_frame();
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [&](const rt::DrawCommand& d) { return d.kind == rt::DrawCommand::Kind::text && d.text == line; }))
            << line;
    }
}

// The middle button depends on the play mode: restart with easy=1, shop_menu with easy=0. The
// offer adds a fourth button after the usual three.
TEST_F(EndPanel, CompleteButtonsByPlayModeAndTheDoubleCoinsOffer) {
    struct Case { const char* save; bool double_offer; std::vector<std::string> made; };
    const Case cases[] = {
        {"easy=1\n", false, {"menu_button", "restart", "continue_button"}},
        {"easy=0\n", false, {"menu_button", "shop_menu", "continue_button"}},
        {"easy=1\n", true, {"menu_button", "restart", "continue_button", "double_coins"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.save) + (c.double_offer ? " with the offer" : ""));
        PanelRig rig("hd_level7", c.save);
        // Has to be set before the panel opens, since the set of buttons is checked right after
        // that.
        global::revive_double_coins = c.double_offer;
        rig.open_complete();
        std::vector<std::string> made;  // in creation (instance) order
        rt::each<Button>([&](Button& b) { made.push_back(b.kind_name()); });
        EXPECT_EQ(made, c.made);
        EXPECT_TRUE(rt::exists<Ctrl_tween>());
    }
}

// In the two world cases the world is the level number divided by five: level 10 gives 2 and level
// 30 gives 6. Tutorial 5 has a title of its own, while tutorial 2 shares the plain one with level
// 7.
TEST_F(EndPanel, CompleteTitleByRoom) {
    struct Case { const char* room; const char* title; };
    const Case cases[] = {
        {"hd_tutorial5", "Tutorial done!"},
        {"hd_level10", "World 2 complete"},
        {"hd_level30", "World 6 complete"},
        {"hd_level7", "Level completed!"},
        {"hd_tutorial2", "Level completed!"},
    };
    for (const Case& c : cases) {
        PanelRig rig(c.room);
        EXPECT_EQ(rig.open_complete()->text, c.title) << c.room;
    }
}

TEST_F(EndPanel, CompleteOffersTheReviveAgain) {
    // The save starts at 1, so the 0 read below can only have been written during the run; a key
    // that was merely missing would read as -1.
    PanelRig rig("hd_level7", "previous revive=1\n");
    rig.open_complete();
    EXPECT_EQ(rig.key(save_key::previous_revive), 0);
}

TEST_F(EndPanel, BothPanelsStartAboveTheViewAndSlideToItsMiddleAsItMoves) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "failed");
        PanelRig rig;
        rt::View& view = rt::view();
        view.enabled = true;
        // A view away from the origin tells room coordinates from screen coordinates. Its centre
        // is x 1000 + 600 = 1600, its top edge y 500, and the resting place is 500 + 360 - 100 =
        // 760.
        view.x = 1000, view.y = 500, view.width = 1200, view.height = 720;
        rt::Instance* panel = rig.open(complete);
        EXPECT_EQ(panel->x, 1600) << "at the view's centre";
        EXPECT_EQ(panel->image_xscale, 1.6);
        // From half a view height above the view (140), one step of 5 % toward 100 px above its middle
        EXPECT_DOUBLE_EQ(panel->y, 140 + 0.05 * (760 - 140));
        // Moving 5 % of the way each step would still leave about 0.0001 px after 300 steps, so
        // the exact comparison also requires the panel to settle on its target.
        rig.frames(300);
        EXPECT_EQ(panel->y, 760) << "100 px above the view's middle";

        // The new resting height is 800 + 360 - 100 = 1060. The view's centre is now x 1900, yet
        // the panel must keep the 1600 it took when it was made.
        view.x = 1300, view.y = 800;
        rig.frames(300);
        EXPECT_EQ(panel->y, 1060);
        EXPECT_EQ(panel->x, 1600) << "only the height follows the view";
    }
}

// The focus starts on continue, the last of the row menu, restart, continue, and wraps at both
// ends. The offer gives Up and Down a second place to go; without it both lead to the menu button
// and stay there.
TEST_F(EndPanel, CompleteFocusMovesOverItsButtons) {
    using namespace rt::key;
    struct Case { std::vector<int> keys; bool double_offer; const char* focused; };
    const Case cases[] = {
        {{}, false, "continue_button"},
        {{left}, false, "restart"},
        {{left, left}, false, "menu_button"},
        {{left, left, left}, false, "continue_button"},  // Left from the menu wraps
        {{right}, false, "menu_button"},                 // Right from continue wraps
        {{up}, false, "menu_button"},
        {{down}, false, "menu_button"},
        {{up, up}, false, "menu_button"},
        {{up}, true, "double_coins"},
        {{down, down}, true, "menu_button"},
        {{up, right}, true, "continue_button"},
        {{up, left}, true, "menu_button"},
    };
    for (const Case& c : cases) {
        PanelRig rig;
        global::revive_double_coins = c.double_offer;
        rig.open_complete();
        for (int k : c.keys) rig.tap(k);
        const std::string label = testing::PrintToString(c.keys) + (c.double_offer ? " with the offer" : "");
        EXPECT_EQ(join(rig.focused()), c.focused) << label;
    }
}

// The focus starts on restart, at the right end of menu, shop, restart. Up and Down both lead from
// any column to the revive, and from there both go back to the shop whatever column was left. Left
// and Right do nothing on the revive.
TEST_F(EndPanel, FailedFocusMovesOverItsButtonsAndTheRevive) {
    using namespace rt::key;
    struct Case { std::vector<int> keys; const char* focused; };
    const Case cases[] = {
        {{}, "restart"},
        {{left}, "shop_menu"},
        {{left, left}, "menu_button"},
        {{left, left, left}, "restart"},  // Left from the menu wraps
        {{right}, "menu_button"},
        {{down}, "revive"},
        {{left, down}, "revive"},
        {{right, down}, "revive"},
        {{up}, "revive"},
        {{down, up}, "shop_menu"},
        {{down, down}, "shop_menu"},
        {{right, down, down}, "shop_menu"},  // the shop is right above the revive
        {{down, left}, "revive"},
        {{down, right}, "revive"},
        {{down, left, left, up}, "shop_menu"},
    };
    for (const Case& c : cases) {
        PanelRig rig;
        rig.open_failed();
        for (int k : c.keys) rig.tap(k);
        EXPECT_EQ(join(rig.focused()), c.focused) << testing::PrintToString(c.keys);
    }
}

// The cards form a column beside restart, entered at card 2. Up and Down wrap within it, Left
// returns to restart and Right goes on to the menu.
TEST_F(EndPanel, FailedFocusReachesTheReviveCardsWhereARoomHoldsThem) {
    using namespace rt::key;
    struct Case { std::vector<int> keys; const char* focused; };  // "card N": the card of offer N
    const Case cases[] = {
        {{right}, "card 2"},                 // from restart, beside it
        {{right, up}, "card 1"},
        {{right, up, up}, "card 0"},
        {{right, up, up, up}, "card 2"},
        {{right, down}, "card 0"},
        {{right, down, down}, "card 1"},
        {{right, left}, "restart"},
        {{right, up, left}, "restart"},
        {{right, up, right}, "menu_button"},  // back to the first column, on the row
        {{left, left}, "menu_button"},
        {{left, left, left}, "menu_button"},  // the cards keep the menu from wrapping
    };
    for (const Case& c : cases) {
        PanelRig rig;
        // The cards exist before the panel opens, as they would where a room holds them. They are
        // plain Buttons, so their kind name is "Button" for all three.
        std::array<Button*, 3> cards{};
        for (Button*& card : cards) card = rt::create<Button>(0, 0);
        // The hook keeps ids and looks the button up at each call, so it yields no dangling
        // pointer if a card is gone. An offer outside 0 to 2 gives null.
        level_failed::revive_buy_card = [ids = std::array<rt::Id, 3>{cards[0]->id(), cards[1]->id(),
                                                                    cards[2]->id()}](int offer) {
            return offer >= 0 && offer < 3 ? rt::find<Button>(ids[offer]) : nullptr;
        };
        rig.open_failed();
        for (int k : c.keys) rig.tap(k);
        std::vector<std::string> got;
        // The cards share one kind name, so they are told apart by index. The panel's own buttons
        // are added by name afterwards, leaving out "Button" so that a focused card is not listed
        // twice.
        for (int offer = 0; offer < 3; ++offer)
            if (cards[offer]->selected) got.push_back("card " + std::to_string(offer));
        for (const std::string& n : rig.focused())
            if (n != "Button") got.push_back(n);
        EXPECT_EQ(join(got), c.focused) << testing::PrintToString(c.keys);
    }
}

// A touch device has no focus unless a gamepad is present; a desktop has it either way. Two Lefts
// reach the menu button from continue as well as from restart, so both panels share one expected
// name.
TEST_F(EndPanel, FocusOnlyInKeyboardFocusMode) {
    struct Case { bool mobile, gamepad, complete; const char* focused; };
    const Case cases[] = {
        {true, false, true, ""},  {true, false, false, ""},
        {true, true, true, "menu_button"}, {true, true, false, "menu_button"},
        {false, false, true, "menu_button"}, {false, false, false, "menu_button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mobile " << c.mobile << ", gamepad " << c.gamepad << ", "
                                        << (c.complete ? "complete" : "failed"));
        PanelRig rig;
        // Both flags are set in each case and before the panel opens, so no case leans on what the
        // one before it left behind.
        global::mobile = c.mobile;
        global::gamepad = c.gamepad;
        rig.open(c.complete);
        rig.frames(3);
        rig.tap(rt::key::left);
        rig.tap(rt::key::left);
        EXPECT_EQ(join(rig.focused()), c.focused);
    }
}

TEST_F(EndPanel, FocusedFromTheFirstStepWithOneTick) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "failed");
        PanelRig rig;
        rig.open(complete);
        // Checked with no frame after opening: the panel's first step alone must have set the
        // focus.
        EXPECT_EQ(join(rig.focused()), complete ? "continue_button" : "restart");
        rig.frames(30);
        // The tick belongs to the focus arriving, not to its being held: 30 further steps must not
        // add a second one.
        EXPECT_EQ(rig.plays("sfx_doublejump"), 1);
    }
}

// Only a score above the stored one is written, so 800 over 500 gives 800 but 900 stays. A missing
// best score gives way to any positive score, as in level 30, while a score of 0 leaves the key
// unwritten.
TEST_F(EndPanel, FailedRaisesTheBestScoreOnlyWhenHigherInBothModes) {
    struct Case { const char* room; const char* save; double score; const char* key; double kept; };
    const Case cases[] = {
        {"hd_level7", "level 7 best score=500\n", 800, "level 7 best score", 800},
        {"hd_level7", "level 7 best score=900\n", 800, "level 7 best score", 900},
        {"hd_level7", "level 7 best score=800\n", 800, "level 7 best score", 800},
        {"hd_level7", "easy=0\nlevel 7 best score=500\n", 800, "level 7 best score", 800},
        {"hd_level7", "easy=0\nlevel 7 best score=900\n", 800, "level 7 best score", 900},
        {"hd_level7", "", 0, "level 7 best score", k_absent},
        {"hd_tutorial3", "tutorial 3 best score=100\n", 300, "tutorial 3 best score", 300},
        {"hd_level30", "easy=0\n", 300, "level 30 best score", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.save + " score " + rt::number_text(c.score));
        PanelRig rig(c.room, c.save);
        rt::score() = c.score;
        rig.open_failed();
        EXPECT_EQ(rig.key(c.key), c.kept);
    }
}

TEST_F(EndPanel, FailedOutsideTheLevelRoomsWritesNoBestScore) {
    // The room gets a number of its own but a name that is neither a level nor a tutorial. The
    // whole save text is searched below, so a best score under any level number would be found.
    PanelRig rig("panel_room", "", {}, 90);
    rt::score() = 800;
    rig.open_failed();
    EXPECT_EQ(rig.save_text().find("best score"), std::string::npos) << rig.save_text();
}

TEST_F(EndPanel, FailedCountsTheFailureAndSignalsTheStop) {
    PanelRig rig;
    global::games = 2;
    // The level may have signalled stops before, so calls are counted before and after and only
    // the difference is tested.
    const auto stops = [&] {
        return std::count_if(rig.backend.portal_calls().begin(), rig.backend.portal_calls().end(),
                             [](const rt::PortalOp& op) { return op == rt::PortalOp::gameplay_stop; });
    };
    const auto before = stops();
    rig.open_failed();
    EXPECT_EQ(global::games, 3);
    EXPECT_EQ(stops() - before, 1);
}

TEST_F(EndPanel, FailedHaltsWhileADialogIsOpen) {
    PanelRig rig;
    level_failed* panel = rig.open_failed();
    // Five steps leave the panel in mid-slide, where each further step would change y. That makes
    // an unchanged y proof of the halt.
    rig.frames(5);
    question* dialog = rt::create<question>(0, 0);
    const double y = panel->y;
    rig.tap(rt::key::left);
    rig.tap(rt::key::down);
    rig.frames(20);
    EXPECT_EQ(panel->y, y) << "no slide";
    // Column 2, row 0 is restart, where the focus starts. Left would have changed h and Down would
    // have changed v.
    EXPECT_EQ(panel->h, 2) << "no keys";
    EXPECT_EQ(panel->v, 0);

    dialog->destroy();
    rig.frames();
    EXPECT_GT(panel->y, y) << "slides on once the dialog is gone";
    rig.tap(rt::key::down);
    EXPECT_EQ(join(rig.focused()), "revive");
}

TEST_F(EndPanel, FailedPanelDrawsBehindItsButtonsAndItsFaceOutsideFrench) {
    for (int language : {0, 3}) {
        SCOPED_TRACE(language);
        PanelRig rig;
        global::language = language;
        level_failed* panel = rig.open_failed();
        // The panel starts above the view, so it needs time to slide in before its picture can be
        // looked for in the frame.
        rig.frames(120);  // on the view
        const auto& drawn = rig.backend.last_frame();
        // The size as a signed number, to compare with the signed distances below. It also stands
        // for "not found" in first_at, while last_at uses -1.
        const auto end = static_cast<long>(drawn.size());
        auto first_at = [&](auto match) { return std::find_if(drawn.begin(), drawn.end(), match) - drawn.begin(); };
        auto last_at = [&](auto match) {
            // Searches from the back and turns the result into a forward index: with ten commands
            // and a match on the last, rend - it is 10, less one gives 9.
            const auto it = std::find_if(drawn.rbegin(), drawn.rend(), match);
            return it == drawn.rend() ? -1L : static_cast<long>(drawn.rend() - it) - 1;
        };
        auto picture_of = [](const rt::Instance& i) {
            return [&i](const rt::DrawCommand& d) { return d.kind == rt::DrawCommand::Kind::sprite && d.sprite == i.sprite_index; };
        };
        const auto panel_at = first_at(picture_of(*panel));
        ASSERT_LT(panel_at, end);
        // The buttons draw once more in the draw-end pass, in front of the panel
        rt::each<end_button>([&](end_button& b) { EXPECT_GT(last_at(picture_of(b)), panel_at) << b.kind_name(); });
        // Menu, shop, restart and revive. The count also keeps the loop above from passing with no
        // button to check.
        EXPECT_EQ(rt::count<end_button>(), 4);
        const auto face = first_at([](const rt::DrawCommand& d) { return d.kind == rt::DrawCommand::Kind::text && d.text == ":("; });
        EXPECT_EQ(face < end, language != 3);
    }
}

TEST_F(EndPanel, RippleFadesInSeventeenStepsAndGoesOnItsTwentySixth) {
    PanelRig rig;
    ObjectRipple* ripple = rt::create<ObjectRipple>(500, 500);
    // The id is kept because the pointer must not be used once the ripple is gone, while
    // rt::exists can still be asked about an id.
    const rt::Id id = ripple->id();
    EXPECT_EQ(ripple->image_alpha, 0.5);
    EXPECT_EQ(ripple->image_xscale, 0.4);
    rig.frames(16);
    EXPECT_GT(ripple->image_alpha, 0);
    rig.frames();
    EXPECT_LE(ripple->image_alpha, 0);
    // 16 + 1 + 8 makes 25 steps. The ripple has then been invisible for eight of them but still
    // exists; its removal is counted in steps and does not come with the end of the fade.
    rig.frames(8);
    EXPECT_TRUE(rt::exists(id)) << "25 steps";
    rig.frames();
    EXPECT_FALSE(rt::exists(id)) << "26 steps";
}

}  // namespace
