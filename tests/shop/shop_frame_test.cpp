// The shop's frame: the controller's start (portraits, focus, first-step
// highlight), the focus grids of the shop and of the exchange and what Enter
// does on them, the focused row's scrolling of the list, the tab bar and its
// captions, the page toggle keeping the tab side, the exit's saving of the
// hero, and the developer key K.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/log.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "tests/shop/shop_frame_rig.h"

namespace {

using namespace shop_test;
namespace key = rt::key;
using Focus = std::vector<std::string>;

// Starts from a save whose player is 3 so that the chosen hero can be told from a default. The
// skills share the left column with the hats, so the skill row of the same number has the focus
// along with the list row even while the hats are on show.
TEST(ShopFrame, OpensOnTheHatsWithTheFirstRowFocusedWithoutATick) {
    ShopRig rig(ShopRig::Setup{.save = "[save1]\nglobal player=3\nshop tutorial=3\n"});
    // Turns each logged message into a failure of its own that carries its text, so a room that
    // loads with complaints fails here even if the focus comes out right.
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    EXPECT_EQ(rig.page(), 0);
    EXPECT_EQ(rig.tab(), 0);
    // The cell is column, then row. In row 0, columns 0 to 3 are the portraits; in row 1, column 0
    // is the exit and column 1 the toggle. Columns 4 and 5 are the left and right lists, where the
    // second number is the list row.
    EXPECT_EQ(rig.cell(), std::make_pair(4, 0));
    EXPECT_EQ(rig.focus(), (Focus{"Upgrade 0", "Buy 0"}));
    rig.frames(3);
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0) << "the first focus comes without the tick";
    EXPECT_TRUE(rig.row(0).pressed);
    EXPECT_EQ(global::global_player, 3);
    // The sum gives only the total of the four kinds. That the third kind is among them is settled
    // by the lookup that follows.
    EXPECT_EQ(rt::count<ShopPlayer1>() + rt::count<ShopPlayer2>() + rt::count<ShopPlayer3>() +
                  rt::count<ShopPlayer4>(),
              4);
    const ShopPlayer3* portrait = rt::first<ShopPlayer3>();
    // An assertion, not an expectation: the test must stop here if there is no portrait, since the
    // next lines read through the pointer.
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->xstart, 0);
    EXPECT_EQ(portrait->ystart, 0);
}

// The exchange opens on column 0 of its top row, where no button stands, so an empty focus is the
// right result and the player's first arrow is what brings a highlight.
TEST(ShopFrame, NoPortraitsAndAnEmptyFirstCellInTheExchange) {
    ShopRig rig(ShopRig::Setup{.exchange = true});
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    EXPECT_FALSE(rt::exists<ShopPlayer1>());
    EXPECT_EQ(rig.cell(), std::make_pair(0, 0));
    EXPECT_EQ(rig.focus(), Focus{});
}

// The rooms as the game ships them hold the frame where its code expects it.
TEST(ShopFrame, TheShippedRoomsLoadCleanlyAndTheirGridsReachTheirButtons) {
    // Both room files are needed. If either is empty the whole test is skipped, so a tree without
    // them reports neither a pass nor a failure.
    if (room_file("rm_shop").empty() || room_file("rm_iap").empty()) GTEST_SKIP() << "rooms not in the tree yet";
    {
        // Each rig lives in a block of its own, so the shop's rig is destroyed before the
        // exchange's is built.
        ShopRig rig(ShopRig::Setup{.shipped = true});
        for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
        EXPECT_EQ(rig.focus(), (Focus{"Upgrade 0", "Buy 0"}));
        // Five steps down from row 0 end on row 5, the last hat. The list then stands at (5 - 1) x
        // 200 = 800 up. No skill row has that number, so the list row holds the focus alone.
        rig.taps({key::down, key::down, key::down, key::down, key::down});
        EXPECT_EQ(rig.focus(), Focus{"Buy 5"});
        EXPECT_EQ(rig.offset(), -800);
        EXPECT_TRUE(rig.rows_follow_offset());
        rig.taps({key::down, key::left, key::up});  // the toggle, the exit, portrait 1
        EXPECT_EQ(rig.focus(), Focus{"ShopPlayer1"});
        rig.click(1000, k_tab_y);
        EXPECT_EQ(rig.tab(), 1) << "the tab bar's right half";
    }
    {
        ShopRig rig(ShopRig::Setup{.exchange = true, .shipped = true});
        for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
        // Three steps right cross the empty columns 0 to 2 to the first star card at column 3;
        // Down then reaches the revive card below it.
        rig.taps({key::right, key::right, key::right, key::down});
        EXPECT_EQ(rig.focus(), Focus{"ReviveBuy 0"});
        rig.taps({key::down, key::right});  // the bottom row at column 1, then the to-shop button
        EXPECT_EQ(rig.focus(), Focus{"ShopGo"});
    }
}

// Every row of the shop's move table, from the start on the first Hats row.
TEST(ShopGrid, ArrowsMoveTheFocusByTheTable) {
    const int L = key::left, R = key::right, U = key::up, D = key::down;
    // The tab is checked apart from the cell because the two can differ: only a sideways move into
    // a list sets it, while moves through the portraits, the exit and the toggle leave it as it
    // was.
    struct Case {
        const char* what;
        std::vector<int> keys;
        std::pair<int, int> cell;
        Focus focus;
        int tab;
    };
    // Left walks one long path: from the list at 4,0 through the portraits 3,0, 2,0, 1,0 and 0,0,
    // then to the exit at 0,1 and the toggle at 1,1, after which it swaps between those two. Up
    // and Down out of the upper cells come back to row 0 of the list whose tab is on show: column
    // 4 for tab 0, column 5 for tab 1.
    const Case cases[] = {
        {"left list to portrait 4, no tab switch", {L}, {3, 0}, {"ShopPlayer4"}, 0},
        {"portraits leftward", {L, L, L}, {1, 0}, {"ShopPlayer2"}, 0},
        {"portrait 1 to the exit", {L, L, L, L, L}, {0, 1}, {"ShopExit"}, 0},
        {"exit to toggle", {L, L, L, L, L, L}, {1, 1}, {"ShopChange"}, 0},
        {"toggle back to the exit", {L, L, L, L, L, L, L}, {0, 1}, {"ShopExit"}, 0},
        {"portraits rightward", {L, L, R}, {3, 0}, {"ShopPlayer4"}, 0},
        {"portrait 4 to the left list", {L, R}, {4, 0}, {"Upgrade 0", "Buy 0"}, 0},
        {"left list to right list", {R}, {5, 0}, {"Buy 0"}, 1},
        {"right list to left list by Right", {R, R}, {4, 0}, {"Upgrade 0", "Buy 0"}, 0},
        {"right list to left list by Left", {R, L}, {4, 0}, {"Upgrade 0", "Buy 0"}, 0},
        {"exit to toggle by Right", {U, L, R}, {1, 1}, {"ShopChange"}, 0},
        {"toggle keeps the focus on Right", {U, R}, {1, 1}, {"ShopChange"}, 0},
        {"portrait up to the tab's list", {L, U}, {4, 0}, {"Upgrade 0", "Buy 0"}, 0},
        {"portrait up keeps the right tab", {R, U, U, U}, {5, 0}, {"Buy 0"}, 1},
        {"toggle up to portrait 1", {U, U}, {0, 0}, {"ShopPlayer1"}, 0},
        {"exit up to portrait 1", {U, L, U}, {0, 0}, {"ShopPlayer1"}, 0},
        {"list row up", {D, D, U}, {4, 1}, {"Upgrade 1", "Buy 1"}, 0},
        {"list row 0 up to the toggle", {U}, {1, 1}, {"ShopChange"}, 0},
        {"portrait down to the toggle", {L, D}, {1, 1}, {"ShopChange"}, 0},
        {"toggle down to the tab's list", {U, D}, {4, 0}, {"Upgrade 0", "Buy 0"}, 0},
        {"exit down to the tab's list", {U, L, D}, {4, 0}, {"Upgrade 0", "Buy 0"}, 0},
        {"exit down keeps the right tab", {R, U, L, D}, {5, 0}, {"Buy 0"}, 1},
        {"down the hats to the last row", {D, D, D, D, D}, {4, 5}, {"Buy 5"}, 0},
        {"past the hats' last row to the toggle", {D, D, D, D, D, D}, {1, 1}, {"ShopChange"}, 0},
        {"down the suits to the last row", {R, D, D, D, D}, {5, 4}, {"Buy 4"}, 1},
        {"past the suits' last row to the toggle", {R, D, D, D, D, D}, {1, 1}, {"ShopChange"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, since the table's key sequences all count from the opening cell
        // 4,0.
        ShopRig rig;
        rig.taps(c.keys);
        EXPECT_EQ(rig.cell(), c.cell);
        EXPECT_EQ(rig.focus(), c.focus);
        EXPECT_EQ(rig.tab(), c.tab);
        // Arrows move the focus only. Passing over the toggle must not flip the page, and passing
        // over the exit must not start leaving the room.
        EXPECT_EQ(rig.toggle().image_index, 0);
        EXPECT_TRUE(rig.transitions().empty());
    }
}

TEST(ShopGrid, ArrowsOfOneStepApplyInTheOrderLeftRightUpDown) {
    struct Case {
        std::vector<int> keys;
        std::pair<int, int> cell;
    };
    // The first case shows that the order is the code's and not that of the presses: Up before
    // Left would go from the list to the toggle and on to the exit at 0,1, whereas Left before Up
    // ends at 4,0.
    const Case cases[] = {
        {{key::up, key::left}, {4, 0}},     // Left to portrait 4, then Up back to the list
        {{key::down, key::right}, {5, 1}},  // Right to the right list, then Down
        {{key::right, key::left}, {4, 0}},  // to portrait 4 and back
        {{key::down, key::left}, {1, 1}},   // to portrait 4, then Down to the toggle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.cell.first << "," << c.cell.second);
        ShopRig rig;
        // The keys must go down before a single step runs. Separate taps would give each key its
        // own step and so its own turn.
        rig.chord(c.keys);
        EXPECT_EQ(rig.cell(), c.cell);
    }
}

// A sideways move into a list ticks for the tab, even when the tab stays, on top of the
// ticks of the newly focused items (on the left list also the hidden skill row's).
TEST(ShopGrid, MovingIntoAListSidewaysSwitchesTheTabWithATickAndResetsTheList) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int last;
        int ticks;
        int tab;
    };
    // Into the left list from a portrait, Right gives three ticks: the tab's, the list row's and
    // the skill row's. Up gives the last two only. From left list to right list, row 0 keeps its
    // focus and so is silent, which leaves the tab's tick alone.
    const Case cases[] = {
        {"portrait 4 to the left list on the left tab", {key::left}, key::right, 3, 0},
        {"portrait 4 up into the left list: no tab tick", {key::left}, key::up, 2, 0},
        {"left list to right list: the tab tick, the row keeps its focus", {}, key::right, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopRig rig;
        rig.taps(c.before);
        // The drag moves 100 and the glide adds 10 + 9 + ... + 1 = 55, which takes ten steps, so
        // the list is at rest before the key under test is pressed.
        rig.drag(k_drag_x, 500, {-100});
        rig.frames(15);  // the glide dies out
        // Checked only where a portrait has the focus. In the case without earlier keys row 0 is
        // focused, and it has already brought the list back to 0.
        if (!c.before.empty()) { ASSERT_LT(rig.offset(), 0) << "with a portrait focused the drag stays"; }
        // Drops the ticks of the keys that led here, so that the count below belongs to the last
        // key alone.
        rig.backend.clear_sound_calls();
        rig.tap(c.last);
        EXPECT_EQ(rig.plays("sfx_doublejump"), c.ticks);
        EXPECT_EQ(rig.tab(), c.tab);
        EXPECT_EQ(rig.offset(), 0);
        EXPECT_TRUE(rig.rows_follow_offset());
    }
}

// The cell exists on a touch device too and starts at 4,0, but arrows do not move it and nothing
// is highlighted. The list row is asked separately because it is not a Button and so is no part of
// the Button focus.
TEST(ShopGrid, StaysStillWithoutKeyboardFocusModeAndUnderADialog) {
    {
        ShopRig rig(ShopRig::Setup{.keyboard = false});
        rig.taps({key::left, key::down});
        EXPECT_EQ(rig.cell(), std::make_pair(4, 0));
        EXPECT_TRUE(rig.focused().empty()) << "no Button focused";
        EXPECT_FALSE(rig.row(0).selected);
    }
    {
        ShopRig rig;
        open_notice("t", "a", "b", "c");
        rig.frames(1);
        rig.taps({key::left, key::down});
        // No step runs between the dialog's removal and the reading of the cell, so the value
        // compared is the one the controller held while frozen.
        rt::destroy_all<question>();  // wakes the controller
        EXPECT_EQ(rig.cell(), std::make_pair(4, 0)) << "the controller was frozen behind its copy";
    }
}

TEST(ShopGrid, EnterActsOnTheFocusedCellWithTheClick) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int page;
        std::vector<int> rooms;
    };
    // An empty list of rooms means that the shop is not left. The exit case needs Left after Up
    // because Up from the list lands on the toggle.
    const Case cases[] = {
        {"the toggle flips the page", {key::up}, 1, {}},
        {"the exit leaves for the menu", {key::up, key::left}, 0, {room::menu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopRig rig;
        rig.taps(c.keys);
        rig.backend.clear_sound_calls();
        rig.tap(key::enter);
        EXPECT_EQ(rig.page(), c.page);
        EXPECT_EQ(rig.transitions(), c.rooms);
        EXPECT_EQ(rig.plays("sfx_click"), 1);
        EXPECT_EQ(rig.plays("sfx_coin"), 0);
    }
}

TEST(ShopGrid, TheToggleMovesTheFocusToTheFirstRowOfTheNewList) {
    ShopRig rig;
    // Right goes to column 5 and switches to the suits; Up from row 0 then reaches the toggle
    // without changing the tab. The page change must therefore return to column 5, not to the left
    // list.
    rig.taps({key::right, key::up});  // the toggle, on the right tab
    // Space works the toggle just as Enter does in the test above.
    rig.tap(key::space);
    EXPECT_EQ(rig.page(), 1);
    EXPECT_EQ(rig.tab(), 1) << "Suits lead to Powers";
    EXPECT_EQ(rig.cell(), std::make_pair(5, 0));
    // The cell changes at once but the rows take their highlight from it one step later, so the
    // focus may be read only after this step.
    rig.frames(1);
    EXPECT_EQ(rig.focus(), Focus{"Buy 0"}) << "the new focus shows from the next step";
}

// The focused row keeps one row above it: d = max(0, (row - 1) x 200), also past the drag's bounds.
TEST(ShopGrid, TheFocusedRowScrollsTheList) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        double offset;
    };
    // Enter on the toggle leads from the hats to the skills, since the left tab is kept, and puts
    // the focus at 4,0. Right is then still needed to reach the powers at 5,0.
    const std::vector<int> to_powers{key::up, key::enter, key::right};  // toggle, Powers, first row
    // Takes the keys by value and appends to its own copy, so the shared prefix stays unchanged
    // for other cases.
    auto then = [](std::vector<int> keys, int downs) {
        keys.insert(keys.end(), static_cast<size_t>(downs), key::down);
        return keys;
    };
    // Rows 0 and 1 both give 0: (0 - 1) x 200 is negative and is held at 0, and (1 - 1) x 200 is
    // 0. Row 6 of the powers gives 1000, which a drag could not reach because it stops at 950.
    const Case cases[] = {
        {"hats row 0", {}, 0},
        {"hats row 1", {key::down}, 0},
        {"hats row 2", {key::down, key::down}, -200},
        {"hats row 5", then({}, 5), -800},
        {"powers row 6, past the drag's 950", then(to_powers, 6), -1000},
        {"suits row 4", then({key::right}, 4), -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopRig rig;
        rig.taps(c.keys);
        EXPECT_EQ(rig.offset(), c.offset);
        EXPECT_TRUE(rig.rows_follow_offset());
    }
}

TEST(ShopGrid, ADragHoldsOnlyWhileTheButtonIsHeldWhenARowHasTheFocus) {
    ShopRig rig;
    rig.taps({key::down, key::down, key::down});  // row 3: -400
    // Row 3 asks for (3 - 1) x 200 = 400. The drag below adds 100 to that, so -500 can only come
    // from the pointer and -400 only from the row.
    ASSERT_EQ(rig.offset(), -400);
    rig.backend.mouse_down(0, k_drag_x, 400);
    rig.frames(1);
    rig.backend.mouse_move(k_drag_x, 300);
    rig.frames(1);
    EXPECT_EQ(rig.offset(), -500) << "the drag moves the list while held";
    // Steps with the button held and the pointer still: the focused row must wait for the release,
    // not merely for the movement to end.
    rig.frames(2);
    EXPECT_EQ(rig.offset(), -500) << "and the list stays where the held pointer left it";
    rig.backend.mouse_up(0, k_drag_x, 300);
    rig.frames(20);  // and the glide dies out against it
    EXPECT_EQ(rig.offset(), -400) << "the focused row takes the list back";
    EXPECT_TRUE(rig.rows_follow_offset());

    ShopRig still;
    still.tap(key::left);  // a portrait: nothing scrolls the list back
    // The moves add up to 150, and the last one, of 50, glides on by 5 + 4 + 3 + 2 + 1 = 15. An
    // offset beyond -150 thus shows that the glide ran and was not undone.
    still.drag(k_drag_x, 500, {-100, -50});
    still.frames(30);
    EXPECT_LT(still.offset(), -150);
    EXPECT_TRUE(still.rows_follow_offset());
}

TEST(ShopGrid, ATabPressKeepsTheFocusedRowAndDownFromPastTheEndGoesToTheToggle) {
    ShopRig rig;
    rig.taps({key::down, key::down, key::down, key::down, key::down});  // hats row 5
    rig.click(1000, k_tab_y);                                          // the suits: 5 rows
    EXPECT_EQ(rig.tab(), 1);
    EXPECT_EQ(rig.cell(), std::make_pair(4, 5));
    // The tab press changes the list but not the cell, so the focus stays in column 4 on row 5,
    // although the suits end at row 4.
    EXPECT_EQ(rig.focus(), Focus{"Buy 5"});
    // The row is already past the end here, so the check for the last row has to accept greater
    // rows too. A test for equality with row 4 would let the focus run on to row 6.
    rig.tap(key::down);
    EXPECT_EQ(rig.cell(), std::make_pair(1, 1));
}

// The exchange's grid: wraps, the bottom row's two buttons and the column kept near where it stood.
TEST(ExchangeGrid, ArrowsMoveTheFocusByTheTable) {
    const int L = key::left, R = key::right, U = key::up, D = key::down;
    struct Case {
        std::vector<int> keys;
        std::pair<int, int> cell;
        Focus focus;
    };
    // The upper two rows have six columns, with cards at 3 to 5; the bottom row has three, with
    // buttons at 0 and 2. Going into the bottom row 3 becomes 1, and 4 and 5 become 2; coming out,
    // 1 becomes 3 and 2 becomes 5. The way back can therefore miss the old column: 4 goes in as 2
    // and comes out as 5.
    const Case cases[] = {
        {{}, {0, 0}, {}},
        {{R, R, R}, {3, 0}, {"StarsBuy 0"}},
        {{R, R, R, L}, {2, 0}, {}},  // left from the first star card: an empty cell
        {{L}, {5, 0}, {"StarsBuy 2"}},
        {{L, R}, {0, 0}, {}},
        {{D}, {0, 1}, {}},
        {{D, L}, {5, 1}, {"ReviveBuy 2"}},
        {{D, L, L}, {4, 1}, {"ReviveBuy 1"}},
        {{D, D}, {0, 2}, {"LevelExit"}},
        {{U}, {0, 2}, {"LevelExit"}},
        {{U, L}, {2, 2}, {"ShopGo"}},
        {{U, L, R}, {0, 2}, {"LevelExit"}},  // past the bottom row's last button: back to 0
        {{U, R}, {1, 2}, {}},
        {{U, R, U}, {3, 1}, {"ReviveBuy 0"}},   // out of the bottom row: 1 becomes 3
        {{U, L, D}, {5, 0}, {"StarsBuy 2"}},    // and 2 becomes 5
        {{L, U}, {2, 2}, {"ShopGo"}},           // into the bottom row: 5 becomes 2
        {{R, R, R, U}, {1, 2}, {}},             // and 3 becomes 1
        {{D, L, L, D}, {2, 2}, {"ShopGo"}},     // 4 becomes 2
        {{R, D, D}, {1, 2}, {}},
        {{R, R, R, D}, {3, 1}, {"ReviveBuy 0"}},
        {{R, R, R, D, D, D}, {3, 0}, {"StarsBuy 0"}},  // 3 -> 1 into the bottom row, 1 -> 3 out of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case with " << c.keys.size() << " keys ending at " << c.cell.first
                                        << "," << c.cell.second);
        ShopRig rig(ShopRig::Setup{.exchange = true});
        rig.taps(c.keys);
        EXPECT_EQ(rig.cell(), c.cell);
        EXPECT_EQ(rig.focus(), c.focus);
    }
}

TEST(ExchangeGrid, EnterOnTheBackButtonLeavesWithTheClickAndTheStageDoesNotBlock) {
    ShopRig rig(ShopRig::Setup{.save = stage_save(1), .exchange = true});
    EXPECT_EQ(rig.cell(), std::make_pair(1, 1)) << "an empty cell";
    // Down goes from 1,1 to the empty cell 1,2 of the bottom row, where column 1 is kept, and Left
    // then reaches the back button at 0,2.
    rig.taps({key::down, key::left});
    EXPECT_EQ(rig.focus(), Focus{"LevelExit"});
    rig.backend.clear_sound_calls();
    rig.tap(key::enter);
    EXPECT_EQ(rig.transitions(), std::vector<int>{room::menu});
    EXPECT_EQ(rig.plays("sfx_click"), 1);
    EXPECT_EQ(rig.plays("sfx_coin"), 0);
}

// The dividing line is x + 630 + half the bar: 880 for a bar at x 0.
TEST(ShopTabs, APressPicksTheOtherHalfAndAlwaysResetsTheList) {
    struct Case {
        int from_tab;
        double x;
        int tab;
    };
    // A press exactly on the line belongs to neither half, so it leaves whichever tab was on show.
    // Both tabs are tried there, since one alone could not tell this from a line that counts as
    // part of a half.
    const Case cases[] = {
        {0, 700, 0}, {0, 1000, 1}, {0, k_tab_line, 0},
        {1, 1000, 1}, {1, 700, 0}, {1, k_tab_line, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.from_tab << ", press at " << c.x);
        ShopRig rig(ShopRig::Setup{.keyboard = false});
        // Sets the tab directly, so that the press under test is the first one the bar receives.
        rig.tabs().image_index = c.from_tab;
        // The list ends at -150 - 120 = -270 after its glide. It must be away from 0 before the
        // press, or the reset could not be seen, and without keyboard focus no row pulls it back.
        rig.drag(k_drag_x, 600, {-150});
        rig.frames(20);
        ASSERT_LT(rig.offset(), -150);
        rig.backend.clear_sound_calls();
        rig.click(c.x, k_tab_y);
        EXPECT_EQ(rig.tab(), c.tab);
        EXPECT_EQ(rig.offset(), 0);
        EXPECT_TRUE(rig.rows_follow_offset());
        EXPECT_TRUE(rig.backend.sound_calls().empty()) << "no sound";
    }
}

TEST(ShopTabs, APressUnderADialogDoesNothing) {
    ShopRig rig(ShopRig::Setup{.keyboard = false});
    open_notice("t", "a", "b", "c");
    rig.frames(1);
    rig.click(1000, k_tab_y);
    EXPECT_EQ(rig.tab(), 0);
}

// The tab captions: the page's two texts at their fixed places, in the big font unless longer than 7.
TEST(ShopTabs, CaptionsNameThePagesListsInTheFontTheirLengthAllows) {
    struct Case {
        int language;
        int page;
        const char* left_font;
        const char* right_font;
    };
    // A caption of 7 characters still gets the big font and one of 8 does not. Each caption is
    // judged by itself, so the two sides can differ, and a leading space counts towards the
    // length.
    const Case cases[] = {
        {0, 0, "font_cookies_big", "font_cookies_big"},
        {3, 0, "font_cookies", "font_cookies"},      // "Chapeaux", "costumes"
        {2, 0, "font_cookies_big", "font_cookies"},  // " drakter"
        {0, 1, "font_cookies_big", "font_cookies_big"},
        {2, 1, "font_cookies_big", "font_cookies"},  // " krefter", 8 with the space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", page " << c.page);
        ShopRig rig(ShopRig::Setup{.keyboard = false});
        // Set after the rig is built, because its constructor resets the game's globals.
        global::language = c.language;
        rig.toggle().shop = c.page;
        rig.frames(1);
        // Each page has two neighbouring texts: 40 and 41 for page 0, 42 and 43 for page 1.
        const std::string left = localized_text(40 + 2 * c.page), right = localized_text(41 + 2 * c.page);
        int found = 0;
        for (const rt::DrawCommand& d : rig.backend.last_frame()) {
            // The frame holds the other drawings of the room as well, so the captions are picked
            // out by their text.
            if (d.kind != rt::DrawCommand::Kind::text || (d.text != left && d.text != right)) continue;
            const bool is_left = d.text == left;
            EXPECT_EQ(d.font, rt::font(is_left ? c.left_font : c.right_font)) << d.text;
            EXPECT_EQ(d.colour, 0xE1E1E1u);
            EXPECT_EQ(d.x, is_left ? 757 : 1005);
            EXPECT_EQ(d.y, 80);
            ++found;
        }
        // Without this count a frame with no captions would pass, as the checks in the loop would
        // not run at all.
        EXPECT_EQ(found, 2);
        // The language is a global and outlives the rig. The checks above are expectations, not
        // assertions, so this line is reached even when one of them fails.
        global::language = 0;
    }
}

TEST(ShopToggle, APageChangeKeepsTheTabSide) {
    struct Case {
        int tab;
        ShopList before, after;
    };
    // The list on show follows from page and tab together: page 0 has hats and suits, page 1
    // skills and powers. Flipping the page twice must therefore return to the same list.
    const Case cases[] = {{0, ShopList::hats, ShopList::skills}, {1, ShopList::suits, ShopList::powers}};
    for (const Case& c : cases) {
        ShopRig rig(ShopRig::Setup{.keyboard = false});
        if (c.tab == 1) rig.click(1000, k_tab_y);
        EXPECT_EQ(shop_list(), c.before);
        rig.click(rig.toggle());
        EXPECT_EQ(shop_list(), c.after);
        EXPECT_EQ(rig.toggle().shop, 1);
        EXPECT_EQ(rig.offset(), 0);
        rig.click(rig.toggle());
        EXPECT_EQ(shop_list(), c.before) << "and back";
        EXPECT_EQ(rig.toggle().shop, 0);
    }
}

TEST(ShopToggle, IgnoresAClickUnderADialog) {
    ShopRig rig(ShopRig::Setup{.keyboard = false});
    open_notice("t", "a", "b", "c");
    rig.frames(1);
    rig.click(rig.toggle());
    EXPECT_EQ(rig.page(), 0);
}

// Only the exit's own release keeps the hero chosen in the shop; face button 2 leaves without.
TEST(ShopExitButton, AClickSavesTheHeroAndFaceButton2LeavesWithoutSaving) {
    struct Case {
        const char* what;
        bool pad;
        bool dialog;
        std::string save;
        bool preview;
        double player;  // "player" after leaving, -1 unwritten
        bool leaves;
    };
    // None of these saves holds a player, so -1 means that nothing was written and 3 can only come
    // from the preview. The dialog and tutorial stage 1 both stop the click, but neither stops the
    // face button.
    const Case cases[] = {
        {"a click", false, false, k_done_save, true, 3, true},
        {"a click with no preview", false, false, k_done_save, false, -1, true},
        {"a click under a dialog", false, true, k_done_save, true, -1, false},
        {"a click at tutorial stage 1", false, false, stage_save(1), true, -1, false},
        {"face button 2", true, false, k_done_save, true, -1, true},
        {"face button 2 under a dialog", true, true, k_done_save, true, -1, true},
        {"face button 2 at tutorial stage 1", true, false, stage_save(1), true, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopRig rig(ShopRig::Setup{.save = c.save, .keyboard = false, .layout = {.preview = c.preview}});
        // With no preview in the room there is nothing to set; that case checks that the exit
        // still leaves and writes no hero.
        if (PlayerShop* preview = rt::first<PlayerShop>()) preview->player = 3;
        if (c.dialog) {
            open_notice("t", "a", "b", "c");
            rig.frames(1);
        }
        if (c.pad) {
            rig.backend.pad_connect(0);
            global::pad = 0;
            // Gives the game one step with the pad connected and the button up before the press.
            // The button is then never released, so leaving must come from the press itself.
            rig.frames(1);
            rig.backend.set_pad_button(0, rt::pad_button::face2, true);
            rig.frames(1);
        } else {
            rig.click(rig.the<ShopExit>());
        }
        EXPECT_EQ(!rig.transitions().empty(), c.leaves);
        // The guard matters: where the shop is not left the list of transitions is empty, and it
        // has no front to read.
        if (c.leaves) { EXPECT_EQ(rig.transitions().front(), room::menu); }
        EXPECT_EQ(rig.saved(save_key::player), c.player);
    }
}

TEST(ShopDeveloperKey, KResetsTheCatalogueAndFillsThePurseOnlyInDeveloperMode) {
    // The purse, the skills and the ownership marks start at values K would change, and the worn
    // items at values it must keep, so both effects can be told apart.
    const std::string save =
        "[save1]\nshop tutorial=3\nmoney=12\nstars=3\nhat=4\nsuit=2\nbullet=5\nplayer=2\n"
        "basic hat=1\nbasic=1\nfireball=1\nclassic hat=1\nalien hat=1\nninja=1\nalien=1\nkunai=1\ntennis=1\n"
        "plasma=1\njump upgrade=6\nrun upgrade=2\nfire upgrade=4\n";
    for (bool dev : {true, false}) {
        for (bool exchange : {false, true}) {
            SCOPED_TRACE(testing::Message() << (dev ? "developer" : "player") << (exchange ? " in rm_iap" : " in rm_shop"));
            // Ties the input mode to the room, so K is tried with keyboard focus in the shop and
            // without it in the exchange.
            ShopRig rig(ShopRig::Setup{.save = save, .keyboard = !exchange, .exchange = exchange});
            rig.runtime->set_dev_mode(dev);
            rig.tap(key::k);
            EXPECT_EQ(rig.saved(save_key::money), dev ? 50000 : 12);
            EXPECT_EQ(rig.saved(save_key::stars), dev ? 100 : 3);
            for (ShopList list : {ShopList::hats, ShopList::suits, ShopList::powers}) {
                const auto keys = list_owned_keys(list);
                EXPECT_EQ(rig.saved(keys[0]), 1) << keys[0] << ": row 0 is left alone";
                for (size_t row = 1; row < keys.size(); ++row) {
                    // A key that was never written reads as -1, so 0 proves that K wrote it.
                    // Outside developer mode the rows are not checked here, because the save does
                    // not list every one of them.
                    if (dev) { EXPECT_EQ(rig.saved(keys[row], -1), 0) << keys[row]; }
                }
            }
            if (!dev) { EXPECT_EQ(rig.saved("classic hat"), 1); }
            for (int s = 0; s < k_skill_count; ++s) {
                if (dev) { EXPECT_EQ(rig.saved(skill_key(s)), 0); }
            }
            // The save has 6 here, so this shows in developer mode that a raised skill is lowered,
            // and otherwise that it is left alone.
            EXPECT_EQ(rig.saved(save_key::jump_upgrade), dev ? 0 : 6);
            // Ownership and what is worn are separate keys. K clears the first and must not touch
            // the second, in either mode.
            EXPECT_EQ(rig.saved(save_key::hat), 4) << "the worn hat stays worn";
            EXPECT_EQ(rig.saved(save_key::suit), 2);
            EXPECT_EQ(rig.saved(save_key::bullet), 5);
            EXPECT_EQ(rig.saved(save_key::player), 2);
        }
    }
}

}  // namespace
