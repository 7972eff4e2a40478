// The end panels' buttons: where each one leads (the rooms by number, as the
// Transition carries them), the classic run's books they close or keep, the
// commercial breaks they ask for, the no-lives message, the revive's
// once-in-two rule, double coins, and that they act once and never under a dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "overlays/FadingText.h"
#include "overlays/continue_button.h"
#include "overlays/double_coins.h"
#include "overlays/level_complete.h"
#include "overlays/level_failed.h"
#include "overlays/menu_button.h"
#include "overlays/restart.h"
#include "overlays/revive.h"
#include "overlays/shop_menu.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "tests/support/game_rig.h"

namespace {

constexpr double k_unset = -1;
// What target() gives when no active Transition exists; it lies outside the room numbers the
// tables expect.
constexpr int k_no_room = -1;
constexpr double k_row = 400;
constexpr const char* k_no_lives_text = "Sorry, you have no lives left,\nRevive or return to the main menu";

// The order counts, because make() derives a button's place from the value: menu at x 100, shop
// 300, again 500, next 700, revive 900.
enum class Kind { menu, shop, again, next, revive };

// These are the class names as kind_name() reports them; the slot test compares the two, so a
// renamed class must be changed here as well.
const char* name_of(Kind k) {
    switch (k) {
    case Kind::menu: return "menu_button";
    case Kind::shop: return "shop_menu";
    case Kind::again: return "restart";
    case Kind::next: return "continue_button";
    case Kind::revive: return "revive";
    }
    return "";
}

// A level room of the room table served with its level controller (or
// without), entered on this save; the end buttons are made where the test
// wants them, each kind in a place of its own so that clicks never overlap.
struct EndRig : GameRig {
    // The save goes in before the room starts. The one frame afterwards lets the controller take
    // its first step, so lives, score and coins that a test sets later are not overwritten by it.
    explicit EndRig(const std::string& room, const std::string& save = "", bool controller = true) {
        set_save_text("[save1]\n" + save);
        std::vector<Placed> objects;
        if (controller) objects.push_back({"control", 0, 0});
        serve_room(room, test_map(room, 1200, 720, objects));
        EXPECT_TRUE(start(room));
        frames(1);
    }

    // Two buttons of the same kind land on the same spot, so a test that needs one button pressed
    // several times must keep the pointer and use click().
    end_button* make(Kind k) {
        const double x = 100 + 200 * static_cast<int>(k);
        switch (k) {
        case Kind::menu: return rt::create<menu_button>(x, k_row);
        case Kind::shop: return rt::create<shop_menu>(x, k_row);
        case Kind::again: return rt::create<restart>(x, k_row);
        case Kind::next: return rt::create<continue_button>(x, k_row);
        case Kind::revive: return rt::create<revive>(x, k_row);
        }
        return nullptr;
    }
    // A mouse press and release on the button, a step apart.
    void click(const rt::Instance& b) {
        // The position is copied first because the frame after the press may move or remove the
        // button; the release then still goes to the same point and does not read the instance.
        const double x = b.x, y = b.y;
        backend.mouse_down(0, x, y);
        frames(1);
        backend.mouse_up(0, x, y);
        frames(1);
    }
    // Makes a new button on every call and leaves it in the room afterwards.
    void press(Kind k) { click(*make(k)); }

    // Sees active instances only, so a Transition that a dialog has put to sleep also reads as
    // k_no_room.
    int target() const {
        const Transition* t = rt::first<Transition>();
        return t ? t->rm : k_no_room;
    }
    // Counts from the start of the rig; clear_sound_calls() does not reset it.
    int asked(rt::PortalOp op) const {
        const auto& calls = backend.portal_calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), op));
    }
    double key(std::string_view k) { return save().read(k, k_unset); }
};

// In free play the next room simply follows: hd_level7 is room 25, so continuing gives 26, and
// hd_level5 gives 24. In a classic run the last level of a world, such as hd_level5, leads to the
// next world's menu instead, here 9.
TEST(EndButtons, ContinueFollowsTheNextRoomTableAndAClassicWorldEndGoesToTheNextWorldsMenu) {
    struct Case { const char* room; double easy; int next; };
    const Case cases[] = {
        {"hd_tutorial", 1, 15}, {"hd_tutorial2", 1, 16}, {"hd_tutorial3", 1, 17}, {"hd_tutorial4", 1, 18},
        {"hd_tutorial5", 1, 2},  // the main menu
        {"hd_level5", 1, 24},    // free play goes straight into the next world
        {"hd_level29", 1, 48},
        {"hd_level30", 1, 7},    // the level select
        {"hd_level7", 0, 26},
        {"hd_level5", 0, 9},     // world2_menu: the run is over, the next one starts there
        {"hd_level25", 0, 13},   // world6_menu
        {"hd_level30", 0, 7},
        {"hd_tutorial5", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + std::string(c.easy == 1 ? " free play" : " classic"));
        EndRig rig(c.room, "6=1\nclassic=1\neasy=" + rt::number_text(c.easy) + "\n");
        // Taken after the rig's first frame, so anything written while the level starts is not
        // blamed on the button.
        const std::string before = rig.save_text();
        rig.press(Kind::next);
        EXPECT_EQ(rig.target(), c.next);
        EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 1);
        EXPECT_EQ(rig.save_text(), before) << "continuing writes nothing";
    }
}

// The key "6" tells whether the tutorials are done, and a missing key must count the same as 0.
// Until then both buttons lead to the main menu in either mode, even when a classic run has no
// lives left.
TEST(EndButtons, BeforeTheTutorialsAreDoneMenuAndShopLeadToTheMainMenuAndWriteNothing) {
    struct Case { Kind kind; const char* tile6; double easy; };
    const Case cases[] = {
        {Kind::menu, "", 0}, {Kind::menu, "6=0\n", 0}, {Kind::menu, "", 1}, {Kind::menu, "6=0\n", 1},
        {Kind::shop, "", 0}, {Kind::shop, "6=0\n", 0}, {Kind::shop, "", 1}, {Kind::shop, "6=0\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name_of(c.kind) + std::string(" ") + c.tile6 + " easy " + rt::number_text(c.easy));
        // The inner brackets build a std::string first; without them the expression would begin by
        // adding two char pointers, which does not compile.
        EndRig rig("hd_level7", c.tile6 + ("easy=" + rt::number_text(c.easy) + "\nclassic=1\nlives=0\n"));
        rt::lives() = 0;  // a lost run would close its books
        rt::score() = 40000;
        const std::string before = rig.save_text();
        rig.press(c.kind);
        EXPECT_EQ(rig.target(), room::menu);
        EXPECT_EQ(rig.save_text(), before);
    }
}

// Free play has no books to close, so only the target varies: level select 7 for the menu, shop 5
// for the shop, and the main menu 2 for both after hd_tutorial5. Without the level controller the
// menu button starts no room change.
TEST(EndButtons, FreePlayMenuGoesToTheLevelSelectAndShopToTheShopExceptAfterTheLastTutorial) {
    struct Case { Kind kind; const char* room; bool controller; int target; };
    const Case cases[] = {
        {Kind::menu, "hd_level7", true, 7},     {Kind::menu, "hd_tutorial3", true, 7},
        {Kind::menu, "hd_tutorial5", true, 2},  {Kind::menu, "hd_level7", false, k_no_room},
        {Kind::shop, "hd_level7", true, 5},     {Kind::shop, "hd_tutorial3", true, 5},
        {Kind::shop, "hd_tutorial5", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name_of(c.kind) + std::string(" in ") + c.room + (c.controller ? "" : " without controller"));
        EndRig rig(c.room, "6=1\neasy=1\n", c.controller);
        // A score this high would show up as a changed save if free play were treated as a classic
        // run.
        rt::score() = 40000;
        const std::string before = rig.save_text();
        rig.press(c.kind);
        EXPECT_EQ(rig.target(), c.target);
        EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 0);
        EXPECT_EQ(rig.save_text(), before);
    }
}

// Levels 7 and 10 are world 2; a tutorial has no world. The save starts with
// world 2's keys, "last world" 9 and "classic" 1, so every write shows.
TEST(EndButtons, AClassicRunsBooksAsEachButtonLeavesOrReplaysTheLevel) {
    // The first row of values is the state before the press, the second what the save must hold
    // after it. Closing the books in hd_level7 with score 40000 and a stored highscore of 10000
    // gives highscore 40000, score and coins 0 and last world 2; with 80000 stored, the highscore
    // stays. The classic key drops to 0 only when no lives are left.
    struct Case {
        Kind kind; const char* room; double lives, stored_highscore;
        double classic, last_world, highscore, world_score, world_coins;
        int target;
    };
    const Case cases[] = {
        // The menu closes the world's books whatever the lives, raising the highscore only.
        {Kind::menu, "hd_level7", 1, 80000, 1, 2, 80000, 0, 0, 2},
        {Kind::menu, "hd_level7", 1, 10000, 1, 2, 40000, 0, 0, 2},
        {Kind::menu, "hd_level7", 0, 80000, 0, 2, 80000, 0, 0, 2},
        {Kind::menu, "hd_level10", 0, 10000, 0, 2, 40000, 0, 0, 2},
        {Kind::menu, "hd_tutorial3", 0, 10000, 0, 9, 10000, 5555, 55, 2},
        {Kind::menu, "hd_tutorial3", 1, 10000, 1, 9, 10000, 5555, 55, 2},
        // The shop leaves a run with lives open; a lost one ends, its highscore only raised.
        {Kind::shop, "hd_level7", 1, 10000, 1, 9, 10000, 5555, 55, 5},
        {Kind::shop, "hd_level10", 1, 10000, 1, 9, 10000, 5555, 55, 5},
        {Kind::shop, "hd_level7", 0, 80000, 0, 2, 80000, 0, 0, 5},
        {Kind::shop, "hd_level10", 0, 10000, 0, 2, 40000, 0, 0, 5},
        {Kind::shop, "hd_tutorial3", 0, 10000, 0, 9, 10000, 5555, 55, 5},
        // A restart keeps the score and coins for the new start, refused or not.
        {Kind::again, "hd_level7", 1, 10000, 1, 9, 10000, 40000, 17, 25},
        {Kind::again, "hd_level10", 0, 10000, 1, 9, 10000, 40000, 17, k_no_room},
        {Kind::again, "hd_tutorial3", 1, 10000, 1, 9, 10000, 5555, 55, 16},
        {Kind::again, "hd_tutorial3", 0, 10000, 1, 9, 10000, 5555, 55, k_no_room},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.kind)) + " in " + c.room + ", lives " + rt::number_text(c.lives) +
                     ", highscore " + rt::number_text(c.stored_highscore));
        EndRig rig(c.room, "6=1\neasy=0\nclassic=1\nlast world=9\nlives=" + rt::number_text(c.lives) +
                               "\nworld 2 highscore=" + rt::number_text(c.stored_highscore) +
                               "\nworld 2 score=5555\nworld 2 coins=55\n");
        // The save and the game-wide counter are given the same lives, so the expected result does
        // not depend on which of them a button reads.
        rt::lives() = c.lives;
        rt::score() = 40000;
        global::coins = 17;
        rig.backend.clear_sound_calls();

        rig.press(c.kind);

        EXPECT_EQ(rig.key(save_key::classic), c.classic);
        EXPECT_EQ(rig.key(save_key::last_world), c.last_world);
        EXPECT_EQ(rig.key(world_highscore_key(2)), c.highscore);
        EXPECT_EQ(rig.key(world_score_key(2)), c.world_score);
        EXPECT_EQ(rig.key(world_coins_key(2)), c.world_coins);
        // Levels 7 and 10 must touch world 2 alone; a wrong world number would create a key in one
        // of the others.
        for (int w : {1, 3, 4, 5, 6}) {
            EXPECT_EQ(rig.key(world_score_key(w)), k_unset) << "world " << w;
            EXPECT_EQ(rig.key(world_coins_key(w)), k_unset) << "world " << w;
            EXPECT_EQ(rig.key(world_highscore_key(w)), k_unset) << "world " << w;
        }
        EXPECT_EQ(rig.target(), c.target);
        // For the restart button, no target means it was refused for lack of lives. A granted
        // restart asks for one commercial break; a refused one asks for none and gives the message
        // and the sound instead.
        const bool replay = c.kind == Kind::again && c.target != k_no_room;
        EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), replay ? 1 : 0);
        const bool refused = c.kind == Kind::again && c.target == k_no_room;
        EXPECT_EQ(rt::exists<FadingText>(), refused);
        int priority = 0;
        EXPECT_EQ(rig.plays("sfx_death", &priority), refused ? 1 : 0);
        if (refused) {
            EXPECT_EQ(priority, 10);
        }
    }
}

// A refusal must not set the latch that stills the buttons after a room change. If it did, the
// second press would be silent and the player could not leave by the menu.
TEST(EndButtons, ARefusedRestartIsNoRoomChangeSoEachPressShowsAnotherMessage) {
    EndRig rig("hd_level7", "6=1\neasy=0\nclassic=1\nlives=0\n");
    rt::lives() = 0;
    rig.backend.clear_sound_calls();
    // One button is kept and clicked three times; press() would stack three of them on one spot
    // and confuse the counts.
    restart* again = static_cast<restart*>(rig.make(Kind::again));
    for (int i = 0; i < 3; ++i) rig.click(*again);
    EXPECT_EQ(rt::count<FadingText>(), 3);
    EXPECT_EQ(rig.plays("sfx_death"), 3);
    EXPECT_EQ(rig.target(), k_no_room);
    EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 0);

    rig.press(Kind::menu);  // the way out still works
    EXPECT_EQ(rig.target(), room::menu);
}

// Alpha moves by 1/80 a step: up to 2 at step 160, then down to 0 at step 320. What is drawn stops
// at 1, so the text stands fully opaque from step 80 to step 240 although alpha is still changing.
TEST(EndButtons, TheNoLivesMessageFadesInHoldsFadesOutAndIsGoneAfter320Steps) {
    GameRig rig;
    rig.serve_room("rm_settings", test_map("rm_settings", 2400, 1440));
    ASSERT_TRUE(rig.start("rm_settings"));
    rt::View& v = rt::view();
    v.enabled = true;
    // Moving the view off the origin separates its middle from both the point of creation (0, 0)
    // and the middle of the room.
    v.x = 600;
    v.y = 300;
    const FadingText* message = rt::create<FadingText>(0, 0);
    EXPECT_EQ(message->x, 600 + v.width / 2) << "the middle of the view";
    EXPECT_EQ(message->y, 300 + v.height / 2);
    const rt::Id id = message->id();

    // Steps taken so far, the message's alpha then, and its drawn opacity.
    struct Mark { int steps; double alpha, drawn; };
    const Mark marks[] = {{40, 0.5, 0.5}, {80, 1, 1}, {160, 2, 1}, {240, 1, 1}, {280, 0.5, 0.5}, {319, 0.0125, 0.0125}};
    int steps = 0;
    for (const Mark& m : marks) {
        // Marks count from the creation, so only the difference to the previous mark is run; the
        // list must stay in rising order.
        rig.frames(m.steps - steps);
        steps = m.steps;
        SCOPED_TRACE(testing::Message() << "after " << steps << " steps");
        // Looked up by id at each mark, so a message that vanished too early fails the ASSERT
        // instead of being read through a stale pointer.
        const FadingText* f = rt::find<FadingText>(id);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->alpha, m.alpha, 1e-9);
        int texts = 0;
        for (const rt::DrawCommand& d : rig.backend.last_frame())
            if (d.kind == rt::DrawCommand::Kind::text && d.text == k_no_lives_text) {
                ++texts;
                EXPECT_NEAR(d.alpha, m.drawn, 1e-9);
                EXPECT_EQ(d.colour, rt::c_white);
                EXPECT_EQ(d.font, rt::font("font_cookies_big"));
            }
        // Exactly one text command carries the whole message, line break included.
        EXPECT_EQ(texts, 1);
    }
    // At step 319 alpha is still 0.0125, one step's worth, so this last step takes it to 0 and the
    // message must go.
    rig.frames(1);
    EXPECT_FALSE(rt::exists(id)) << "gone after 320 steps";
}

// The saved lives go from 2 to 3 with the first revive, stay at 3 through the refusal and reach 4
// with the third button, while the stock of 3 revives is untouched throughout.
TEST(EndButtons, ReviveIsOfferedOnceInTwoFailuresAndNeverSpendsTheStock) {
    EndRig rig("hd_level7", "revives=3\n");  // "lives" missing: read as 2
    revive* first = static_cast<revive*>(rig.make(Kind::revive));
    // The button takes this flag from the save when it is made: false means the revive is on
    // offer, true means the last failure already used it.
    EXPECT_FALSE(first->previous_revive);
    rig.click(*first);
    EXPECT_EQ(rig.key(save_key::revive), 1);
    EXPECT_EQ(rig.key(save_key::previous_revive), 1);
    EXPECT_EQ(rig.key(save_key::lives), 3);
    EXPECT_EQ(rig.target(), rt::room()) << "the level starts again";

    // The Transition from the first click is still running, so a second click must neither add a
    // life nor start another one.
    rig.click(*first);  // again during the fade
    EXPECT_EQ(rig.key(save_key::lives), 3) << "no other life";
    EXPECT_EQ(rt::count<Transition>(), 1);

    // The room is entered again here, so the next failure is played with a new button and the old
    // pointer is left alone.
    rig.frames(25);
    ASSERT_EQ(rig.room(), "hd_level7");
    ASSERT_FALSE(rt::exists<Transition>()) << "the room was entered again";

    // The failed panel after the revived attempt: greyed, refused, the key reset.
    rig.backend.clear_sound_calls();
    revive* second = static_cast<revive*>(rig.make(Kind::revive));
    EXPECT_TRUE(second->previous_revive);
    // Making the button is enough to reset the key, before any click. That is what makes the
    // refusal last for one failure only.
    EXPECT_EQ(rig.key(save_key::previous_revive), 0);
    rig.click(*second);
    int priority = 0;
    EXPECT_EQ(rig.plays("sfx_death", &priority), 1);
    EXPECT_EQ(priority, 1);
    EXPECT_EQ(rig.target(), k_no_room);
    EXPECT_EQ(rig.key(save_key::lives), 3);
    // The greyed button is blended three quarters of the way from white to the darker colour, and
    // stays fully opaque.
    const uint32_t greyed = rt::merge_colour(rt::c_white, 4210752, 0.75);
    bool drawn_greyed = false;
    for (const rt::DrawCommand& d : rig.backend.last_frame())
        drawn_greyed = drawn_greyed || (d.kind == rt::DrawCommand::Kind::sprite && d.sprite == second->sprite_index &&
                                        d.colour == greyed && d.alpha == 1);
    EXPECT_TRUE(drawn_greyed);

    // The one after that is offered again.
    second->destroy();
    // The key was reset to 0 when the second button was made, so this one finds the revive on
    // offer again.
    revive* third = static_cast<revive*>(rig.make(Kind::revive));
    EXPECT_FALSE(third->previous_revive);
    rig.click(*third);
    EXPECT_EQ(rig.target(), rt::room());
    EXPECT_EQ(rig.key(save_key::lives), 4);
    EXPECT_EQ(rig.key(save_key::revives), 3) << "the stock is never spent";
    // This button revives directly, without asking the portal for a video.
    EXPECT_EQ(rig.asked(rt::PortalOp::rewarded_break_revive), 0);
}

// The first press decides the target, the number of breaks and the save; later clicks on either
// button must change none of them. In the row with next twice, both buttons lie on the same spot,
// so one click reaches for both and must still give a single Transition and a single break.
TEST(EndButtons, AfterOneButtonHasStartedARoomChangeNoEndButtonActs) {
    struct Case { const char* save; Kind first, second; int target, breaks; };
    const Case cases[] = {
        {"easy=1\n", Kind::next, Kind::again, 26, 1},
        {"easy=1\n", Kind::again, Kind::next, 25, 1},
        {"easy=1\n", Kind::next, Kind::next, 26, 1},
        {"easy=1\n", Kind::menu, Kind::shop, 7, 0},
        {"easy=1\n", Kind::revive, Kind::again, 25, 0},
        {"easy=0\nlives=0\n", Kind::shop, Kind::menu, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name_of(c.first)) + " then " + name_of(c.second));
        EndRig rig("hd_level7", std::string("6=1\n") + c.save);
        rt::score() = 40000;
        // Both buttons exist before the first click, so the second has to learn of the room change
        // after it was made; the next test covers buttons made later.
        end_button* first = rig.make(c.first);
        end_button* second = rig.make(c.second);
        rig.click(*first);
        // Compared after the extra clicks: in the classic row a second closing of the books would
        // show here, as would a second life in the revive row.
        const std::string after_first = rig.save_text();
        rig.click(*second);
        rig.click(*first);
        EXPECT_EQ(rt::count<Transition>(), 1);
        EXPECT_EQ(rig.target(), c.target);
        EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), c.breaks);
        EXPECT_EQ(rig.save_text(), after_first) << "no second write";
    }
}

// Looking for an active Transition is not enough to know that a room change is under way, because
// an open dialog puts it to sleep. The buttons need a latch that outlives this and also holds for
// buttons made afterwards.
TEST(EndButtons, TheLatchOutlastsADialogThatLeftTheTransitionInactiveAndHoldsForLaterButtons) {
    EndRig rig("hd_level7", "6=1\neasy=1\n");
    rig.press(Kind::next);
    ASSERT_EQ(rig.target(), 26);
    question* q = open_notice("Rewarded Video", "a", "b", "c");
    // Gives the notice time to deactivate the rest of the room, the Transition included.
    rig.frames(2);
    ASSERT_FALSE(rt::exists<Transition>()) << "the dialog holds the room change";
    q->destroy();  // gone at once: nothing wakes the Transition
    rig.frames(1);
    ASSERT_FALSE(rt::exists<Transition>());

    rig.press(Kind::menu);
    rig.press(Kind::again);  // a button made after the press
    EXPECT_FALSE(rt::exists<Transition>()) << "no new room change";
    EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 1);
    // The sleeping Transition comes back by itself: there must still be one, with the target 26
    // from the first press.
    rt::activate_all();
    EXPECT_EQ(rt::count<Transition>(), 1);
    EXPECT_EQ(rig.target(), 26);
}

// No end button was pressed before, so their own latch is not set; the buttons must also respect a
// Transition that other code has started, and must not ask for a break first.
TEST(EndButtons, ARoomChangeBegunElsewhereStillsThemToo) {
    EndRig rig("hd_level7", "6=1\neasy=1\n");
    start_transition(rt::room());  // as a watched revive video's answer makes it
    rig.press(Kind::menu);
    rig.press(Kind::next);
    EXPECT_EQ(rt::count<Transition>(), 1);
    EXPECT_EQ(rig.target(), rt::room()) << "not turned toward another room";
    EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 0);
}

// Two ways in have to be closed while a dialog is open: the mouse press, and a release performed
// on a button whose pressed flag was set by other means.
TEST(EndButtons, PressesAndNavigatorReleasesAreIgnoredWhileADialogIsOpen) {
    EndRig rig("hd_level7", "6=1\neasy=1\n");
    restart* again = static_cast<restart*>(rig.make(Kind::again));
    question* q = open_notice("Rewarded Video", "a", "b", "c");
    rig.frames(1);
    rig.backend.clear_sound_calls();

    rig.click(*again);
    EXPECT_FALSE(again->pressed);
    EXPECT_EQ(rig.plays("sfx_click"), 0) << "the press is ignored";
    again->pressed = true;  // as the panel's navigator leaves it
    // Runs the release event directly, without the mouse, so that the check in the release itself
    // is tested and not just the one in the press.
    rt::perform(*again, rt::Event::left_release);
    EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 0);

    q->destroy();
    rig.frames(1);
    // The same button must work again once the dialog is gone, so being ignored may not leave it
    // blocked.
    rig.click(*again);
    EXPECT_EQ(rig.plays("sfx_click"), 1);
    EXPECT_EQ(rig.asked(rt::PortalOp::commercial_break), 1);
    EXPECT_EQ(rig.target(), rt::room());
}

// The limit lies between the two cases: 499 coins still ask for a video, 500 are refused with the
// sound and no request.
TEST(EndButtons, DoubleCoinsAsksForAVideoBelow500CoinsAndRemovesTheRevive) {
    struct Case { int coins; int videos, refusals; };
    for (Case c : {Case{499, 1, 0}, Case{500, 0, 1}}) {
        SCOPED_TRACE(c.coins);
        EndRig rig("hd_level7", "6=1\n");
        rig.make(Kind::revive);
        // Making this button removes a revive that is already there, so the order of the two
        // creations matters.
        double_coins* button = rt::create<double_coins>(600, 200);
        EXPECT_FALSE(rt::exists<revive>()) << "they share a slot";
        global::coins = c.coins;
        rig.backend.clear_sound_calls();
        rig.click(*button);
        // The amount is taken from the level's coins at the press, in the refused case too.
        EXPECT_EQ(button->amount, c.coins);
        EXPECT_EQ(rig.asked(rt::PortalOp::rewarded_break_double_coins), c.videos);
        int priority = 0;
        EXPECT_EQ(rig.plays("sfx_death", &priority), c.refusals);
        if (c.refusals) {
            EXPECT_EQ(priority, 1);
        }
        EXPECT_FALSE(rt::exists<Transition>());
    }
}

// The scale depends on the length of the caption in the current language; of the four, only
// language 2 has one that must shrink to 0.8.
TEST(EndButtons, TheReviveCaptionIsSmallerWhenLongerThanNineCharacters) {
    struct Case { int language; double scale; };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 0.8}, Case{3, 1}}) {
        SCOPED_TRACE(c.language);
        EndRig rig("hd_level7");
        // Set once the level is running and before the button is made, so the button and the
        // lookup of the caption below use the same language.
        global::language = c.language;
        rig.make(Kind::revive);
        rig.frames(1);
        const std::string caption = localized_text(21);
        int copies = 0;
        for (const rt::DrawCommand& d : rig.backend.last_frame())
            if (d.kind == rt::DrawCommand::Kind::text && d.text == caption) {
                ++copies;
                EXPECT_DOUBLE_EQ(d.xscale, c.scale);
            }
        EXPECT_EQ(copies, 2) << "shadow and caption";
        // The language is a global that the next case and later tests share, so it is put back to
        // 0.
        global::language = 0;
    }
}

// Offsets are measured from the panel. Only the restart differs between the two: it sits at -30
// beside the complete panel and at 220 beside the failed one, where it takes the place continue
// has.
TEST(EndButtons, EachButtonKeepsItsSlotBesideThePanelAndTheFailedPanelWins) {
    struct Slot { Kind kind; double complete_dx, complete_dy, failed_dx, failed_dy; };
    const Slot slots[] = {
        {Kind::menu, -280, 200, -280, 200}, {Kind::again, -30, 200, 220, 200}, {Kind::shop, -30, 200, -30, 200},
        {Kind::next, 220, 200, 220, 200},   {Kind::revive, -30, 350, -30, 350},
    };
    EndRig rig("hd_level7");
    const rt::Instance* complete = rt::create<level_complete>(500, 100);
    for (const Slot& s : slots) rig.make(s.kind);
    // The panel is passed by reference and read at the time of the check, so the offsets hold
    // wherever it has moved to. With a complete panel at (500, 100), the menu button would be
    // expected at (220, 300).
    const auto expect_slots = [&](const rt::Instance& panel, bool failed) {
        for (const Slot& s : slots)
            rt::each<end_button>([&](end_button& b) {
                // The walk visits end buttons of every kind, so the others are skipped by name.
                if (b.kind_name() != name_of(s.kind)) return;
                SCOPED_TRACE(b.kind_name() + (failed ? " on the failed panel" : " on the complete panel"));
                EXPECT_DOUBLE_EQ(b.x, panel.x + (failed ? s.failed_dx : s.complete_dx));
                EXPECT_DOUBLE_EQ(b.y, panel.y + (failed ? s.failed_dy : s.complete_dy));
            });
    };
    rig.frames(1);
    expect_slots(*complete, false);

    // The complete panel is still there and was made first, yet from now on the buttons must
    // follow the failed one.
    const rt::Instance* failed = rt::create<level_failed>(700, 300);
    rig.frames(400);  // whatever the panels do, they have come to rest
    expect_slots(*failed, true);
}

}  // namespace
