// The six classic-mode world menus, entered from their room files: which
// worlds are open, what GO! writes and where it leads, the ring of arrows and
// their spin, the title block's highscore and stars, the keyboard grid, and
// that the key answering the room-start notice starts no run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamepad_bridge.h"
#include "menus/LevelExit.h"
#include "menus/ShopGo.h"
#include "menus/WorldsBase.h"
#include "menus/go_button.h"
#include "menus/menu_music.h"
#include "menus/next_previous.h"
#include "menus/world_button.h"
#include "runtime/log.h"
#include "shell/accept.h"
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

constexpr int k_no_room = -1;
constexpr int k_right_button = 1;
// Tutorials done and the shop tutorial over: no notice opens at room start.
constexpr const char* k_quiet = "6=1\nshop tutorial=3\n";

std::string world_room(int w) { return "world" + std::to_string(w) + "_menu"; }

struct WorldRig : MenuRig {
    explicit WorldRig(int w, const std::string& save = k_quiet) {
        reset_game_globals(false);  // a desktop: keyboard-focus mode
        set_save_text("[save1]\n" + save);
        EXPECT_TRUE(enter(world_room(w)));
    }

    go_button& go() { return *rt::first<go_button>(); }
    next_previous* arrow(bool previous) {
        next_previous* found = nullptr;
        rt::each<next_previous>([&](next_previous& a) {
            if (a.previous() == previous) found = &a;
        });
        return found;
    }
    int target() const {
        const Transition* t = rt::first<Transition>();
        return t ? t->rm : k_no_room;
    }

    // The one focused button of the grid, by name ("" for none, "many" for more than one).
    std::string focused() {
        std::vector<std::string> on;
        rt::each<LevelExit>([&](LevelExit& b) { if (b.selected) on.push_back("LevelExit"); });
        rt::each<ShopGo>([&](ShopGo& b) { if (b.selected) on.push_back("ShopGo"); });
        rt::each<go_button>([&](go_button& b) { if (b.selected) on.push_back("GO!"); });
        rt::each<next_previous>([&](next_previous& b) {
            if (b.selected) on.push_back(b.previous() ? "previous" : "next");
        });
        if (on.size() > 1) return "many";
        return on.empty() ? "" : on.front();
    }
};

// ---- Rooms

TEST(WorldMenuRooms, EachLoadsCleanlyAndShowsItsWorldsHeader) {
    for (int w = 1; w <= k_world_count; ++w) {
        SCOPED_TRACE(world_room(w));
        WorldRig rig(w);
        rig.frames(3);
        EXPECT_EQ(rig.room(), world_room(w));
        EXPECT_EQ(rt::room(), room::world1_menu + w - 1);
        for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
        const WorldsBase* header = rt::first<WorldsBase>();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->image_index, w - 1) << "the header wears the world's look";
        EXPECT_EQ(rt::count<world_button>(), 1);
        EXPECT_EQ(rt::count<go_button>(), 1);
        EXPECT_EQ(rt::count<LevelExit>(), 1);
        EXPECT_EQ(rt::count<ShopGo>(), 1);
        EXPECT_TRUE(rt::exists<gamepad_bridge>());
        EXPECT_TRUE(rt::exists<menu_music>());
        ASSERT_NE(rig.arrow(true), nullptr);
        ASSERT_NE(rig.arrow(false), nullptr);
        EXPECT_EQ(rig.arrow(true)->x, 192);
        EXPECT_EQ(rig.arrow(false)->x, rt::room_width() - 192) << "the next arrow mirrors the previous one";
        rig.frames(30);
        EXPECT_NEAR(rig.arrow(false)->image_xscale, 1.5, 0.01) << "the arrows grow to their rest at 1.5";
    }
}

// ---- GO!

TEST(WorldMenuGo, OpensOnlyWhenThePreviousWorldReadsExactlyOne) {
    struct Case { int world; const char* save; int index; };
    const Case cases[] = {
        {1, "", 0},                                             // world 1 is always open
        {2, "", 1},                                             // a new save: the rest are locked
        {6, "", 1},
        {2, "world 1 completed=1\n", 0},
        {4, "world 3 completed=1\n", 0},
        {4, "world 3 completed=2\n", 1},                        // not exactly 1
        {4, "world 3 completed=0.5\n", 1},
        {3, "world 1 completed=1\n", 1},                        // only the previous world counts
        {6, "world 5 completed=1\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(world_room(c.world) + " " + c.save);
        WorldRig rig(c.world, std::string(k_quiet) + c.save);
        EXPECT_EQ(rig.go().index, 0) << "GO! shows during its first step";
        rig.frames(1);
        EXPECT_EQ(rig.go().index, c.index);
        EXPECT_EQ(rig.go().image_index, c.index) << "the sprite's frame follows";
        if (c.world > 1) {
            rig.save().write(world_completed_key(c.world - 1), c.index == 1 ? 1 : 0);
            rig.frames(2);
            EXPECT_EQ(rig.go().index, c.index) << "decided once";
        }
    }
}

TEST(WorldMenuGo, AClickStartsTheWorldsClassicRunAtItsFirstLevel) {
    struct Case { int world; double classic_level; int room; };
    const Case cases[] = {{1, 1, 19}, {2, 6, 24}, {3, 11, 29}, {4, 16, 34}, {5, 21, 39}, {6, 26, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(world_room(c.world));
        WorldRig rig(c.world, std::string(k_quiet) + "world " + std::to_string(c.world - 1) +
                                  " completed=1\neasy=1\nclassic=0\nlives=0\nclassic level=30\n");
        rig.frames(2);
        rig.click(rig.go());
        EXPECT_EQ(rig.saved(save_key::easy), 0);
        EXPECT_EQ(rig.saved(save_key::classic), 1);
        EXPECT_EQ(rig.saved(save_key::lives), 2);
        EXPECT_EQ(rig.saved(save_key::classic_level), c.classic_level);
        EXPECT_EQ(rig.target(), c.room);
    }
}

TEST(WorldMenuGo, WorldOnesRunFadesIntoItsFirstLevel) {
    WorldRig rig(1);
    rig.frames(2);
    rig.click(rig.go());
    rig.frames(40);
    EXPECT_EQ(rig.room(), "hd_level");
    EXPECT_EQ(rt::room(), 19);
}

TEST(WorldMenuGo, ALockedWorldRefusesSilently) {
    for (int w = 2; w <= k_world_count; ++w) {
        SCOPED_TRACE(world_room(w));
        WorldRig rig(w);
        rig.frames(2);
        ASSERT_EQ(rig.go().index, 1);
        const std::string before = rig.save_text();
        rig.backend.clear_sound_calls();
        rig.click(rig.go());
        rig.frames(30);
        EXPECT_EQ(rig.target(), k_no_room);
        EXPECT_EQ(rig.room(), world_room(w));
        EXPECT_EQ(rig.save_text(), before);
        EXPECT_EQ(rig.plays("sfx_coin") + rig.plays("sfx_death"), 0) << "no sound but the press's click";
        EXPECT_FALSE(rt::exists<question>()) << "no message";
    }
}

// ---- Arrows

TEST(WorldMenuArrows, LeadAroundTheRingOfSixMenus) {
    struct Case { int world; bool previous; int room; };
    const Case cases[] = {
        {1, true, 13}, {1, false, 9},   // world1_menu back to world6_menu
        {3, true, 9},  {3, false, 11},
        {6, true, 12}, {6, false, 8},   // world6_menu on to world1_menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(world_room(c.world) + (c.previous ? " previous" : " next"));
        WorldRig rig(c.world);
        rig.frames(2);
        rig.click(*rig.arrow(c.previous));
        EXPECT_EQ(rig.target(), c.room);
        rig.frames(40);
        EXPECT_EQ(rt::room(), c.room);
    }
}

TEST(WorldMenuArrows, ARightClickSpinsOnceAndChangesNoRoomEvenAfterALeftPress) {
    for (bool left_first : {false, true}) {
        SCOPED_TRACE(left_first ? "left press, right press, left release" : "right click");
        WorldRig rig(2, std::string(k_quiet) + "world 1 completed=1\n");
        rig.frames(30);
        next_previous& a = *rig.arrow(false);
        const double x = a.x, y = a.y;
        if (left_first) {
            rig.backend.mouse_down(0, x, y);
            rig.frames(1);
            EXPECT_TRUE(a.pressed);
        }
        rig.backend.mouse_down(k_right_button, x, y);
        rig.frames(1);
        EXPECT_FALSE(a.pressed) << "the spin cancels the left press";
        EXPECT_GT(a.image_angle, 300) << "the spin starts near a whole turn";
        rig.backend.mouse_up(k_right_button, x, y);
        if (left_first) rig.backend.mouse_up(0, x, y);
        rig.frames(1);
        rig.frames(50);  // 800 ms at 60 steps
        EXPECT_TRUE(rt::eq(a.image_angle, 0));
        EXPECT_EQ(rig.target(), k_no_room);
        EXPECT_EQ(rig.room(), world_room(2));
    }
}

// ---- Title block

TEST(WorldMenuTitle, ShowsTheWorldsHighscoreAndItsStars) {
    struct Case { const char* completed; double highscore; int full; };
    const Case cases[] = {
        {"0", 90000, 0},  {"", 0, 0},        {"2", 80000, 0},   // completed only when exactly 1
        {"1", 0, 1},      {"1", 39999, 1},   {"1", 40000, 2},
        {"1", 79999, 2},  {"1", 80000, 3},   {"1", 250000, 3},
    };
    for (const Case& c : cases) {
        const std::string save = std::string(k_quiet) + "world 3 highscore=" + rt::number_text(c.highscore) + "\n" +
                                 (*c.completed ? std::string("world 3 completed=") + c.completed + "\n" : "");
        SCOPED_TRACE(save);
        WorldRig rig(3, save);
        rig.frames(2);
        const int star = rt::sprite("spr_menu_star");
        std::vector<rt::DrawCommand> stars;
        bool title = false, line = false;
        for (const rt::DrawCommand& d : rig.backend.last_frame()) {
            if (d.kind == rt::DrawCommand::Kind::sprite && d.sprite == star) stars.push_back(d);
            if (d.kind == rt::DrawCommand::Kind::text && d.text == localized_text(135) + " 3") title = true;
            if (d.kind == rt::DrawCommand::Kind::text && d.x == 278 && d.y == 276 && d.colour == rt::c_white) {
                line = true;
                EXPECT_EQ(d.text, localized_text(51) + rt::number_text(c.highscore));
            }
        }
        EXPECT_TRUE(title);
        EXPECT_TRUE(line);
        ASSERT_EQ(stars.size(), 3u + c.full) << "three empty stars, the full ones over them";
        const double xs[] = {704, 800, 896};
        const int empty_frame = rt::sprites().frame_of(star, 1);  // frame 1 of the art
        for (size_t i = 0; i < stars.size(); ++i) {
            EXPECT_EQ(stars[i].x, xs[i % 3]);
            EXPECT_EQ(stars[i].y, 293);
            EXPECT_EQ(stars[i].frame, i < 3 ? empty_frame : 0);
        }
    }
}

TEST(WorldMenuTitle, TheHighscoreShowsAsAWholeNumberReadAtCreation) {
    WorldRig rig(1, std::string(k_quiet) + "world 1 highscore=41234.75\n");
    rig.frames(1);
    rig.save().write(world_highscore_key(1), 99999);
    rig.frames(1);
    bool found = false;
    for (const rt::DrawCommand& d : rig.backend.last_frame())
        if (d.kind == rt::DrawCommand::Kind::text && d.x == 278 && d.y == 276) {
            found = true;
            EXPECT_EQ(d.text, localized_text(51) + "41234");
        }
    EXPECT_TRUE(found);
}

// ---- Labels fit their places in every language

TEST(WorldMenuTexts, FitTheirPlacesInEveryLanguage) {
    WorldRig rig(1);
    const rt::Fonts& fonts = rt::fonts();
    const double go_width = rt::first<go_button>()->sprite_width();
    const double go_height = rt::first<go_button>()->sprite_height();
    const double header_width = rt::first<WorldsBase>()->sprite_width();
    constexpr double k_margin = 40;         // clear of the button's rounded ends
    constexpr double k_star_tray_x = 640;   // the highscore line ends before the stars' tray
    for (int language = 0; language < k_language_count; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        const std::string go(*localization(46, language)), locked(*localization(47, language));
        EXPECT_LE(fonts.string_width(rt::font("font_cookies_biggest"), go), go_width - 2 * k_margin) << go;
        EXPECT_LE(fonts.string_width(rt::font("font_cookies_big"), locked), go_width - 2 * k_margin) << locked;
        EXPECT_LE(fonts.string_height(rt::font("font_cookies_biggest"), go), go_height) << go;
        EXPECT_LE(fonts.string_width(rt::font("font_cookies_big"), std::string(*localization(45, language))),
                  header_width - 2 * k_margin);
        const std::string line = std::string(*localization(51, language)) + "999999";
        EXPECT_LE(278 + fonts.string_width(rt::font("font_cookies"), line), k_star_tray_x) << line;
    }
}

// ---- Keyboard and gamepad focus

TEST(WorldMenuFocus, GoTakesTheFirstFocusWithoutTheTick) {
    WorldRig rig(1);
    rig.frames(3);
    EXPECT_EQ(rig.focused(), "GO!");
    EXPECT_EQ(rig.plays("sfx_doublejump"), 0);
    rig.tap(key::up);
    EXPECT_EQ(rig.focused(), "next");
    EXPECT_EQ(rig.plays("sfx_doublejump"), 1) << "a focus move ticks";
}

TEST(WorldMenuFocus, TheArrowKeysMoveOverTheGrid) {
    // From each button (reached from GO! by `path`), each arrow key.
    struct From { const char* name; std::vector<int> path; };
    const From froms[] = {
        {"LevelExit", {key::down}}, {"previous", {key::down, key::down}}, {"next", {key::up}},
        {"GO!", {}}, {"ShopGo", {key::right}},
    };
    struct Move { const char* from; int key; const char* to; };
    const Move moves[] = {
        {"LevelExit", key::left, "previous"}, {"LevelExit", key::right, "previous"},
        {"LevelExit", key::up, "GO!"},        {"LevelExit", key::down, "previous"},
        {"previous", key::left, "next"},      {"previous", key::right, "next"},
        {"previous", key::up, "LevelExit"},   {"previous", key::down, "GO!"},
        {"next", key::left, "previous"},      {"next", key::right, "previous"},
        {"next", key::up, "LevelExit"},       {"next", key::down, "GO!"},
        {"GO!", key::left, "GO!"},            {"GO!", key::right, "ShopGo"},
        {"GO!", key::up, "next"},             {"GO!", key::down, "LevelExit"},
        {"ShopGo", key::left, "GO!"},         {"ShopGo", key::right, "GO!"},
        {"ShopGo", key::up, ""},              {"ShopGo", key::down, "LevelExit"},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(m.from) + " key " + std::to_string(m.key));
        WorldRig rig(1);
        rig.frames(2);
        for (const From& f : froms)
            if (std::string(f.name) == m.from)
                for (int k : f.path) rig.tap(k);
        ASSERT_EQ(rig.focused(), m.from);
        rig.tap(m.key);
        EXPECT_EQ(rig.focused(), m.to);
        if (*m.to == '\0') {
            rig.frames(1);
            EXPECT_EQ(rig.focused(), "next") << "one step without focus, then the next arrow";
        }
    }
}

TEST(WorldMenuFocus, EnterOrSpaceActsOnTheFocusedButton) {
    struct Case { std::vector<int> path; int key; int room; };
    const Case cases[] = {
        {{}, key::enter, 19},                          // GO! in world 1
        {{}, key::space, 19},
        {{key::up}, key::enter, room::world1_menu + 1},  // the next arrow
        {{key::down, key::down}, key::space, room::world1_menu + 5},  // the previous arrow
        {{key::down}, key::enter, room::menu},         // the back button
        {{key::right}, key::enter, room::rm_shop},     // the shop button
    };
    for (const Case& c : cases) {
        WorldRig rig(1);
        rig.frames(2);
        for (int k : c.path) rig.tap(k);
        rig.backend.clear_sound_calls();
        rig.tap(c.key);
        EXPECT_EQ(rig.target(), c.room);
        EXPECT_GE(rig.plays("sfx_coin"), 1);
    }
}

TEST(WorldMenuFocus, OnATouchDeviceWithoutAPadNothingNavigates) {
    WorldRig rig(1);
    global::mobile = true;
    rig.frames(3);
    rig.tap(key::up);
    rig.tap(key::enter);
    EXPECT_EQ(rig.target(), k_no_room);
    EXPECT_EQ(rig.go().v, 2) << "the cell stays";
}

// ---- Under the room-start notice

TEST(WorldMenuDialog, TheKeyThatAnswersTheNoticeStartsNoRun) {
    for (int answer : {key::enter, key::space}) {
        SCOPED_TRACE("answer " + std::to_string(answer));
        WorldRig rig(1, "6=1\nshop tutorial=0\nclassic=1\nclassic level=3\neasy=0\n");  // a run in progress
        rig.frames(3);
        ASSERT_TRUE(rt::exists<question>()) << "the bridge opened the shop notice";
        ASSERT_TRUE(rt::exists<accept>());
        EXPECT_EQ(rig.focused(), "GO!");
        const std::string before = rig.save_text();

        rig.tap(key::up);  // the focus stays under the dialog
        EXPECT_EQ(rig.go().h, 1);
        EXPECT_EQ(rig.go().v, 2);
        rig.tap(answer);
        EXPECT_EQ(rig.target(), k_no_room) << "GO! did not act";
        EXPECT_EQ(rig.save_text(), before) << "the run in progress is kept";
        rig.frames(120);
        ASSERT_FALSE(rt::exists<question>()) << "the notice answered and gone";
        EXPECT_EQ(rig.room(), world_room(1));
        EXPECT_EQ(rig.saved(save_key::classic_level), 3);

        rig.tap(answer);  // now GO! is the one answering
        EXPECT_EQ(rig.target(), 19);
    }
}

TEST(WorldMenuDialog, ArrowsTakeNoClicksUnderTheNotice) {
    WorldRig rig(3, "6=1\nshop tutorial=1\n");
    rig.frames(3);
    ASSERT_TRUE(rt::exists<question>());
    for (bool previous : {true, false}) {
        next_previous& a = *rig.arrow(previous);
        rig.click(a);
        EXPECT_FALSE(a.pressed);
        rig.click(a.x, a.y, k_right_button);
        EXPECT_TRUE(rt::eq(a.image_angle, 0)) << "no spin either";
    }
    rig.frames(60);
    EXPECT_EQ(rig.target(), k_no_room);
    EXPECT_EQ(rig.room(), world_room(3));
}

}  // namespace
