// The level select: what the tiles read from the save file and show, the one-time
// conversion of the older save layout, the pointer (a tap starts a level, a drag of
// the map does not), the unlock offer on a locked tile, the map's start position,
// drag and coasting with their bounds, and the keyboard navigator's moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menus/Level.h"
#include "menus/LevelExit.h"
#include "menus/LevelsBase.h"
#include "menus/ScrollRight.h"
#include "menus/ShopGo.h"
#include "menus/Stars.h"
#include "runtime/log.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "shell/yes_button.h"
#include "tests/menus/menu_rig.h"

namespace {

// Odd-numbered tiles sit in the upper row and even ones in the lower, so tile n is in column (n -
// 1) / 2. These are screen positions for the pointer, and they match a tile's place only while the
// map offset is 0.
constexpr double k_upper_y = 262, k_lower_y = 475;  // the room's two rows
// Columns are 200 px apart. With the map at rest, tile 3 is at x 400 and tile 35, in column 17, at
// 3600.
constexpr double k_column_0 = 200;

// A save past the tutorials whose shop notice is done, so no dialog opens at the room start.
std::string save_with(const std::string& keys) { return "[save1]\nshop tutorial=3\n" + keys; }

// Opens the level select on a given save and reads back what it shows. Building it does the whole
// entry, so a test starts with a settled room. The helpers look up live instances on every call,
// because tiles, badges and transitions can change from one frame to the next.
struct LevelSelectRig : MenuRig {
    // `keyboard`: keyboard-focus mode (a desktop), else a touch device without a pad.
    explicit LevelSelectRig(const std::string& save, bool keyboard = false) {
        // Globals and save text must be in place before the room is entered, since the conversion,
        // the map's start position and the first focus are all worked out from them on entry.
        reset_game_globals(!keyboard);
        set_save_text(save);
        EXPECT_TRUE(enter("level_select"));
        frames(2);  // both reads of the tiles
    }
    // Searches by level number. A missing tile is reported and null comes back. The check is an
    // EXPECT because gtest's ASSERT macros only compile in functions returning void, so a caller
    // that must not go on after a failure needs its own ASSERT.
    Level* tile(int n) {
        Level* found = nullptr;
        rt::each<Level>([&](Level& t) {
            if (t.level == n) found = &t;
        });
        EXPECT_NE(found, nullptr) << "tile " << n;
        return found;
    }
    // How far the map is shifted: 0 at its start, negative further on. A tile's x is its resting x
    // plus this, so at -400 tile 1 is at -200.
    double offset() const { return rt::view1().x; }
    // Takes two frames, one with the key down and one with it up. The release lets a second tap of
    // the same key count as a new press, which sequences such as up, up rely on.
    void tap_key(int k) {
        backend.key_down(k);
        frames(1);
        backend.key_up(k);
        frames(1);
    }
    // What has the focus: a tile's number, or -1 the back button, -2 the to-shop button, 0 nothing.
    int focused() {
        // A later match overwrites an earlier one, so the to-shop button wins over the back
        // button, and that over a tile. Two things selected at once would not be noticed here.
        int f = 0;
        rt::each<Level>([&](Level& t) {
            if (t.selected) f = t.level;
        });
        rt::each<LevelExit>([&](LevelExit& b) {
            if (b.selected) f = -1;
        });
        rt::each<ShopGo>([&](ShopGo& b) {
            if (b.selected) f = -2;
        });
        return f;
    }
    // The room a started transition leads to, or -1 while there is none, so one comparison covers
    // both "starts this room" and "starts nothing".
    int transition_room() {
        const Transition* t = rt::first<Transition>();
        return t ? t->rm : -1;
    }
};

TEST(LevelSelectTiles, NewSaveOpensOnlyTheFirstTutorialAndStoresIt) {
    // A bare section instead of save_with, so every key is absent and takes its default.
    LevelSelectRig rig("[save1]\n");
    // Any logged message fails the test, since entering with an empty save must not log a thing.
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "logged: " << m;
    EXPECT_EQ(rig.saved("1"), 1) << "the first tutorial's open state is written";
    EXPECT_EQ(rig.saved(save_key::first_play_update), 0);
    for (int n = 1; n <= k_tile_count; ++n) {
        const Level* t = rig.tile(n);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->open(), n == 1) << n;
        EXPECT_EQ(t->image_index, n == 1 ? Level::k_open_frame : Level::k_locked_frame) << n;
        EXPECT_EQ(t->rm, tile_room(n)) << n;
        EXPECT_EQ(t->nivel, std::to_string(n));
    }
    ASSERT_EQ(rt::count<Stars>(), 1) << "only the open tile carries a badge";
    const Stars* badge = rt::first<Stars>();
    EXPECT_EQ(badge->image_index, 0);
    EXPECT_EQ(badge->x, rig.tile(1)->x);
    EXPECT_EQ(badge->y, rig.tile(1)->y + 95);
}

TEST(LevelSelectTiles, TheBadgeShowsTheStarsAndOddValuesReadAsTheDefault) {
    // Key value -> open, badge frame. A value that is no whole state 0..4 reads as the
    // default: locked for tile 2, open without stars for tile 1.
    struct Case { std::string value; bool open; int frame; };
    // The frame is the value less one: 3 shows frame 2. The frame 0 given for locked rows is never
    // compared, because those tiles have no badge.
    const std::vector<Case> cases{{"1", true, 0}, {"2", true, 1}, {"3", true, 2}, {"4", true, 3}, {"0", false, 0},
                                  {"5", false, 0}, {"2.5", false, 0}, {"-1", false, 0}, {"lots", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + c.value);
        LevelSelectRig rig(save_with("1=4\n2=" + c.value + "\n"));
        const Level* t = rig.tile(2);
        EXPECT_EQ(t->open(), c.open);
        // Looked up through the tile's own handle. Tile 1 is open as well and has a badge, so
        // taking the first Stars could check the wrong one.
        const Stars* badge = rt::find<Stars>(t->badge);
        EXPECT_EQ(badge != nullptr, c.open);
        if (badge) {
            EXPECT_EQ(badge->image_index, c.frame);
        }
    }
    // 7 is out of range and 3.5 is not whole. Tile 1 then falls back to 1, where tile 2 above
    // falls back to 0.
    for (const char* odd : {"7", "3.5"}) {
        SCOPED_TRACE(odd);
        LevelSelectRig rig(save_with(std::string("1=") + odd + "\n"));
        EXPECT_TRUE(rig.tile(1)->open());
        EXPECT_EQ(rt::find<Stars>(rig.tile(1)->badge)->image_index, 0);
    }
}

TEST(LevelSelectConversion, TheOlderLayoutIsTakenOverOnceWithoutLoweringAnything) {
    struct Case {
        const char* what;
        std::string save;
        std::vector<std::pair<int, double>> tiles;  // key -> value afterwards
        double current_level, stars;
    };
    // What old levels 1 and 2 turn into: old level 1 completes the five tutorials and tile 6, old
    // level 2 completes tile 7, and tile 8 opens next. Seven tiles gaining three stars each take
    // the wallet from 5 to 26.
    std::vector<std::pair<int, double>> first_seven;
    for (int n = 1; n <= 7; ++n) first_seven.push_back({n, 4});
    first_seven.push_back({8, 1});
    first_seven.push_back({9, 0});
    // Old level n lands on tile n + 5, so level 25 completes tile 30 and opens 31. It brings no
    // tutorials with it: only old level 1 does, which is why tile 2 stays locked in that case.
    const std::vector<Case> cases{
        {"levels 1 and 2 of the old layout", "level 1=1\nlevel 2=1\nstars=5\n", first_seven, 8, 26},
        {"only level 25", "level 25=1\n10=3\n29=1\n", {{30, 4}, {31, 1}, {29, 1}, {10, 3}, {2, 0}}, 31, 3},
        {"converted already", "first play update=0\nlevel 1=1\nlevel 2=1\n", {{1, 1}, {2, 0}, {7, 0}}, -1, -1},
        // Kept: a higher "current level", a level cleared since (7 at 3), a tile already at 4;
        // the wallet grows by the stars gained (tile 3: 2 -> 4 adds 2; tile 2 adds none).
        {"progress made since", "level 1=1\ncurrent level=20\n2=4\n3=2\n7=3\nstars=10\n",
         {{1, 4}, {2, 4}, {3, 4}, {6, 4}, {7, 3}, {8, 0}}, 20, 10 + 3 + 0 + 2 + 3 * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelSelectRig rig(save_with(c.save));
        // The fallback of 0 lets a key that was never written count as locked. The reads below
        // pass none and give -1 for an absent key, which is how the "converted already" case shows
        // that nothing was written.
        for (auto [tile, value] : c.tiles) EXPECT_EQ(rig.saved(tile_key(tile), 0), value) << "tile " << tile;
        EXPECT_EQ(rig.saved(save_key::current_level), c.current_level);
        EXPECT_EQ(rig.saved(save_key::stars), c.stars);
        EXPECT_EQ(rig.saved(save_key::first_play_update), 0);
        // Every tile shows what the conversion wrote, also the ones a later tile wrote.
        for (auto [tile, value] : c.tiles) EXPECT_EQ(rig.tile(tile)->open(), value > 0) << "tile " << tile;
    }

    // The next visit converts nothing, whatever the old keys hold.
    LevelSelectRig first(save_with("level 1=1\n"));
    // This text already holds "first play update", the mark that stops a second conversion.
    const std::string after = first.save_text();
    LevelSelectRig again(after + "level 2=1\n");
    // Old level 1 alone completed six tiles, 6 * 3 = 18 stars, and opened tile 7 at 1. A second
    // conversion would raise tile 7 to 4 and the stars to 21.
    EXPECT_EQ(again.saved("7"), 1);
    EXPECT_EQ(again.saved(save_key::stars), 18);
}

TEST(LevelSelectPointer, ATapStartsAnOpenLevelAndADragOfThreePixelsDoesNot) {
    struct Case { double moved; bool starts; };
    // The limit lies between 2 and 3 pixels: a move of -2 still counts as a tap, -3 is already a
    // drag. The save starts with "easy" at 0, so a start shows as a change to 1.
    for (const Case& c : std::vector<Case>{{0, true}, {-2, true}, {-3, false}, {-40, false}}) {
        SCOPED_TRACE(c.moved);
        LevelSelectRig rig(save_with("6=1\neasy=0\n"));
        // Drops the sounds of entering the room, so the counts below belong to the gesture alone.
        rig.backend.clear_sound_calls();
        rig.drag(k_column_0, k_upper_y, {c.moved});
        EXPECT_EQ(rig.transition_room(), c.starts ? room::hd_tutorial : -1);
        EXPECT_EQ(rig.saved(save_key::easy), c.starts ? 1 : 0);
        int priority = 0;
        EXPECT_EQ(rig.plays("sfx_coin", &priority) > 0, c.starts);
        if (c.starts) {
            EXPECT_EQ(priority, 2);
        }
        // The press sounds before it is known whether a tap or a drag follows, so it is expected
        // once in every case.
        EXPECT_EQ(rig.plays("sfx_doublejump"), 1) << "the press";
    }
}

TEST(LevelSelectPointer, APressOnOneTileAndAReleaseOnAnotherStartNothing) {
    // Tiles 2 and 3 are open, so a release on them starts nothing because the press was elsewhere,
    // not because they are locked.
    LevelSelectRig rig(save_with("2=1\n3=1\n"));
    for (auto [to_x, to_y] : {std::pair{k_column_0, k_lower_y}, std::pair{k_column_0 + 200, k_upper_y}}) {
        rig.backend.mouse_down(0, k_column_0, k_upper_y);
        rig.frames(1);
        rig.backend.mouse_move(to_x, to_y);
        // Move and release fall in the same frame, so the release is the first step that sees the
        // pointer at its new place.
        rig.backend.mouse_up(0, to_x, to_y);
        rig.frames(1);
        EXPECT_FALSE(rt::exists<Transition>());
        rig.frames(20);  // any coasting over
    }
}

TEST(LevelSelectPointer, ALockedTileRefusesTheClickAndADialogStopsEveryTile) {
    LevelSelectRig rig(save_with(""));
    rig.backend.clear_sound_calls();
    rig.drag(k_column_0, k_lower_y, {});  // tile 2, locked
    int priority = 0;
    EXPECT_EQ(rig.plays("sfx_death", &priority), 1);
    EXPECT_EQ(priority, 2);
    EXPECT_FALSE(rt::exists<Transition>());
    EXPECT_FALSE(rt::exists<question>()) << "the pointer never offers the unlock";

    open_notice("t", "a", "b", "c");
    // Lets the dialog appear before the sounds are cleared, so that nothing it plays is counted
    // against the tile.
    rig.frames(2);
    rig.backend.clear_sound_calls();
    const double before = rig.tile(1)->x;
    rig.drag(k_column_0, k_upper_y, {-30, -30});
    EXPECT_FALSE(rt::exists<Transition>());
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0) << "no press look under a dialog";
    EXPECT_EQ(rig.tile(1)->x, before) << "no drag under a dialog";
}

TEST(LevelSelectUnlock, EnterOnALockedTileOffersItFor2500Coins) {
    struct Case { double money; bool unlocked; };
    // The price is 2500: 2600 coins leave 100, while 2400 are too few and stay untouched.
    for (const Case& c : std::vector<Case>{{2600, true}, {2400, false}}) {
        SCOPED_TRACE(c.money);
        // "current level" 3: the focus starts on tile 3, still locked.
        LevelSelectRig rig(save_with("current level=3\nmoney=" + std::to_string(c.money) + "\n"), true);
        ASSERT_EQ(rig.focused(), 3);
        rig.backend.clear_sound_calls();
        rig.tap_key(rt::key::enter);
        const question* offer = rt::first<question>();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->purchase && offer->level);
        EXPECT_EQ(offer->title, "Level Locked");
        EXPECT_EQ(offer->text, "Do you want to");
        EXPECT_EQ(offer->text2, "unlock this level");
        EXPECT_EQ(offer->text3, "for 2500 coins?");
        EXPECT_EQ(offer->text4, "");
        EXPECT_EQ(offer->price, 2500);
        // The tile number as text, which is also the save key the purchase sets to 1.
        EXPECT_EQ(offer->nivel, "3");
        EXPECT_EQ(rig.plays("sfx_death"), 1);
        EXPECT_FALSE(rt::exists<Transition>());

        rig.frames(30);  // the dialog slides in; Yes has the focus
        rig.tap_key(rt::key::enter);
        EXPECT_EQ(rig.saved("3", 0), c.unlocked ? 1 : 0);
        EXPECT_EQ(rig.saved(save_key::money), c.unlocked ? 100 : 2400);
        rig.frames(1);
        const Level* t = rig.tile(3);
        EXPECT_EQ(t->open(), c.unlocked) << "one step after Yes the tile looks again";
        const Stars* badge = rt::find<Stars>(t->badge);
        EXPECT_EQ(badge != nullptr, c.unlocked);
        rig.frames(1);
        if (badge) {
            EXPECT_EQ(badge->image_index, 0);
        }
    }
}

TEST(LevelSelectMap, OpensWithTheColumnOfTheCurrentLevelInView) {
    struct Case { std::string current; double offset; };
    // The offset keeps two columns to the left of the current one: -200 * (column - 2), held
    // between -2800 and 0. Level 9 is in column 4 and gives -400; level 36, in column 17, would
    // give -3000 and stops at -2800. Values that are no whole level 1..36 leave the map at 0.
    const std::vector<Case> cases{{"1", 0},      {"6", 0},      {"7", -200},   {"8", -200},   {"9", -400},
                                  {"29", -2400}, {"30", -2400}, {"31", -2600}, {"32", -2600}, {"33", -2800},
                                  {"36", -2800}, {"37", 0},     {"0", 0},      {"8.5", 0},    {"many", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("current level " + c.current);
        LevelSelectRig rig(save_with("current level=" + c.current + "\n"));
        EXPECT_EQ(rig.offset(), c.offset);
        EXPECT_EQ(rig.tile(1)->x, k_column_0 + c.offset);
        // x0 is the resting place and must not move with the map.
        EXPECT_EQ(rig.tile(1)->x0, k_column_0);
        EXPECT_EQ(rt::first<Stars>()->x, rig.tile(1)->x) << "the badge under its tile";
    }
}

TEST(LevelSelectMap, AFlickCoastsOnePixelSlowerEachStep) {
    LevelSelectRig rig(save_with("current level=20\n"));
    const double start = rig.offset();
    rig.drag(600, 400, {-20, -10});  // the release is taken in the step after the last move
    // The drag itself moves 30 px. The coast starts at half the last move, so -10 gives -5, and
    // that first step is already in the offset here.
    std::vector<double> steps{rig.offset() - (start - 30)};  // the release step coasts already
    for (int i = 0; i < 6; ++i) {
        const double before = rig.offset();
        rig.frames(1);
        steps.push_back(rig.offset() - before);
    }
    // The second 0 shows that the map stays at rest and does not turn back after passing zero.
    EXPECT_EQ(steps, (std::vector<double>{-5, -4, -3, -2, -1, 0, 0}));
    EXPECT_EQ(rig.tile(1)->x, k_column_0 + rig.offset()) << "the tiles slide with the offset";

    const double held = rig.offset();
    // The momentum comes from the last move alone, so the -10 before it counts for nothing once
    // the pointer has paused.
    rig.drag(600, 400, {-10, 0});
    rig.frames(5);
    EXPECT_EQ(rig.offset(), held - 10) << "a last step that did not move leaves no momentum";
}

TEST(LevelSelectMap, DragAndCoastingStopAtTheEnds) {
    {
        // Opens at the far end already, so neither the drag nor a coast may move it.
        LevelSelectRig rig(save_with("current level=33\n"));
        rig.drag(600, 400, {-50});
        rig.frames(40);
        EXPECT_EQ(rig.offset(), -2800);
    }
    {
        LevelSelectRig rig(save_with("current level=31\n"));  // -2600
        rig.drag(600, 400, {-180});                              // -2780, and 90 px of momentum
        rig.frames(1);
        EXPECT_EQ(rig.offset(), -2800) << "the coast stops on the bound";
        // Reaching the bound also clears the momentum; a value left over would keep pushing
        // against the end.
        EXPECT_EQ(rt::first<ScrollRight>()->momentum, 0);
        EXPECT_EQ(rig.tile(35)->x, k_column_0 + 17 * 200 - 2800);
    }
    {
        LevelSelectRig rig(save_with(""));
        rig.drag(600, 400, {40, 40});
        rig.frames(40);
        EXPECT_EQ(rig.offset(), 0) << "view 1 is as wide as the room: rest is the right end";
    }
}

TEST(LevelSelectNavigator, StartsOnTheColumnOfTheCurrentLevelWithoutATick) {
    struct Case { std::string current; int focus; };
    // The focus takes the upper tile of the column, so 8 gives 7 and 36 gives 35. 50 is no level
    // and falls back to tile 1.
    for (const Case& c : std::vector<Case>{{"1", 1}, {"8", 7}, {"9", 9}, {"35", 35}, {"36", 35}, {"50", 1}}) {
        SCOPED_TRACE(c.current);
        LevelSelectRig rig(save_with("current level=" + c.current + "\n"), true);
        EXPECT_EQ(rig.focused(), c.focus);
        EXPECT_EQ(rig.plays("sfx_doublejump"), 0);
        EXPECT_TRUE(rig.tile(c.focus)->pressed);
    }
    // Without keyboard-focus mode nothing is focused, until a pad brings it.
    LevelSelectRig touch(save_with("current level=9\n"));
    EXPECT_EQ(touch.focused(), 0);
    // The map stands at -400 for level 9, yet a pad connected later starts the focus at tile 1 and
    // not at the current level's column.
    touch.backend.pad_connect(0);
    touch.frames(2);
    EXPECT_EQ(touch.focused(), 1) << "from column 0";
}

TEST(LevelSelectNavigator, ArrowsMoveTheFocusAndTheMapFollowsByAColumn) {
    using namespace rt::key;
    struct Case {
        const char* what;
        std::string current;
        std::vector<int> keys;
        int focus;       // tile number, -1 back button, -2 to-shop button
        double offset;
    };
    // The map follows by 200 px for each column until it meets a bound. From 27 the offset is
    // -2200, and four Rights give tiles 29, 31, 33 and 35 at -2400, -2600, -2800 and -2800. Up and
    // Down within a column, and moves to either button, leave the map where it is.
    const std::vector<Case> cases{
        {"Right from tile 1 slides the map", "1", {right}, 3, -200},
        {"and Left slides it back", "1", {right, left}, 1, 0},
        {"a further Left reaches the back button", "1", {right, left, left}, -1, 0},
        {"Right from the back button returns to tile 1", "1", {left, right}, 1, 0},
        {"Down to the lower tile keeps the column", "1", {down}, 2, 0},
        {"Up from the upper row reaches the back button", "1", {up}, -1, 0},
        {"Up from the back button reaches the to-shop button", "1", {up, up}, -2, 0},
        {"Up from the to-shop button: the lower tile of the remembered column", "9", {up, up, up}, 10, -400},
        {"Down from the to-shop button: the back button", "9", {up, up, down}, -1, -400},
        {"Right from tile 35: the to-shop button", "35", {right}, -2, -2800},
        {"Down from tile 35 stays on it", "35", {down}, 35, -2800},
        {"Down from tile 34: the to-shop button", "33", {down, down}, -2, -2800},
        {"column 16 at the left end: Right moves only the focus", "33", {right}, 35, -2800},
        {"back from the end the map follows again", "33", {left}, 31, -2600},
        {"a flight of Rights takes the map to its end and no further", "27", {right, right, right, right}, 35,
         -2800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelSelectRig rig(save_with("current level=" + c.current + "\n"), true);
        for (int k : c.keys) rig.tap_key(k);
        EXPECT_EQ(rig.focused(), c.focus);
        EXPECT_EQ(rig.offset(), c.offset);
        // The tiles must have moved with the view, not the offset alone.
        EXPECT_EQ(rig.tile(1)->x, k_column_0 + c.offset);
    }
}

TEST(LevelSelectNavigator, EnterStartsTheFocusedOpenLevelAndTheButtonsTakeTheirTurn) {
    {
        // Tile 7 needs its own key at 1: "current level" only places the focus and does not open
        // the tile.
        LevelSelectRig rig(save_with("current level=7\n7=1\n"), true);
        rig.tap_key(rt::key::enter);
        EXPECT_EQ(rig.transition_room(), room::hd_level + 1) << "tile 7 starts world level 2";
        EXPECT_EQ(rig.saved(save_key::easy), 1);
    }
    {
        LevelSelectRig rig(save_with(""), true);
        // From column 0, Left leaves the tiles for the back button, so Enter must act on that and
        // not start tile 1.
        rig.tap_key(rt::key::left);
        rig.tap_key(rt::key::enter);
        EXPECT_EQ(rig.transition_room(), room::menu) << "the back button";
    }
    {
        LevelSelectRig rig(save_with(""), true);
        open_notice("t", "a", "b", "c");
        rig.frames(2);
        rig.tap_key(rt::key::right);
        // Without the dialog, this Right would put the focus on tile 3 and the map at -200.
        EXPECT_EQ(rig.focused(), 1) << "the navigator idles under a dialog";
        EXPECT_EQ(rig.offset(), 0);
    }
}

}  // namespace
