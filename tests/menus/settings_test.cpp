// The settings screen and the buttons that lead between the menu screens: the
// screen's focus grid and what Enter does on each cell, the language buttons
// (a counted click sets, saves and leaves; a press begun elsewhere does
// nothing), the gamepad's back button wherever the back button stands (held
// under a dialog elsewhere, stilled by one here), the presses a dialog lets
// through, the credits panel, and the shop's stand-in room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/gamepad_bridge.h"
#include "menus/LanguageButton.h"
#include "menus/LevelExit.h"
#include "menus/Settings.h"
#include "menus/ShopGo.h"
#include "menus/credit_lines.h"
#include "menus/credits.h"
#include "overlays/MuteSettings.h"
#include "shell/Button.h"
#include "shell/ctrl_tween.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "tests/menus/menu_rig.h"

namespace {

namespace key = rt::key;

constexpr const char* k_done_save = "[save1]\n6=1\nshop tutorial=3\n";  // tutorials and shop notices behind
constexpr int k_transition_steps = 40;  // a Transition changes room well within this
constexpr uint32_t k_shadow_grey = 4210752;
constexpr int k_close_dialog = 4;     // the dialog's Accept entry point
constexpr int k_dialog_gone = 60;     // steps a closing dialog takes to leave, with room to spare

struct SettingsRig : MenuRig {
    // The settings screen (or `room`, from `map` when given, else from its file), entered from a
    // save past the tutorials.
    explicit SettingsRig(bool keyboard = true, const std::string& room = "rm_settings", const std::string& map = "") {
        reset_game_globals(!keyboard);
        set_save_text(k_done_save);
        EXPECT_TRUE(enter(room, map));
        frames(2);
    }
    // The language button of language n.
    LanguageButton& language_button(int n) {
        LanguageButton* found = nullptr;
        rt::each<LanguageButton>([&](LanguageButton& b) { if (b.language == n) found = &b; });
        EXPECT_NE(found, nullptr) << "language " << n;
        return *found;
    }
};

TEST(SettingsScreen, LoadsCleanlyWithEveryButtonAndTheLanguagesFromTheRoom) {
    SettingsRig rig;
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << m;
    EXPECT_EQ(rt::count<LanguageButton>(), 4);
    for (int n = 0; n < k_language_count; ++n) {
        const LanguageButton& b = rig.language_button(n);
        EXPECT_EQ(b.label, language_name(n));
        EXPECT_EQ(static_cast<int>(b.image_index), n) << "its flag";
    }
    EXPECT_EQ(language_name(3), "Français");
    for (bool present : {rt::exists<MuteSettings>(), rt::exists<LevelExit>(), rt::exists<ShopGo>(),
                         rt::exists<Settings>(), rt::exists<credits>(), rt::exists<gamepad_bridge>()})
        EXPECT_TRUE(present);
}

TEST(SettingsScreen, ArrowsMoveTheFocusOverTheGridAndWrap) {
    struct Case { std::vector<int> keys; const char* focused; };
    const Case cases[] = {
        {{}, "LevelExit"},
        {{key::right}, "MuteSettings"},
        {{key::left}, "MuteSettings"},
        {{key::down}, "ShopGo"},
        {{key::up}, "ShopGo"},
        {{key::left, key::down}, "Settings"},
        {{key::left, key::down, key::down}, "MuteSettings"},  // from Settings, Down wraps to the sound toggle
        {{key::down, key::left}, "Settings"},
        {{key::right, key::right}, "LevelExit"},
        {{key::down, key::down}, "LevelExit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused + std::string(" after ") + std::to_string(c.keys.size()) + " keys");
        SettingsRig rig;
        EXPECT_EQ(rig.plays("sfx_doublejump"), 0) << "the first focus comes without the tick";
        for (int k : c.keys) rig.tap(k);
        EXPECT_EQ(rig.focused(), std::vector<std::string>{c.focused});
        EXPECT_EQ(rig.plays("sfx_doublejump"), static_cast<int>(c.keys.size())) << "one tick per move";
        EXPECT_TRUE(rig.transitions().empty());
    }
}

TEST(SettingsScreen, EnterActivatesTheFocusedCell) {
    struct Case { std::vector<int> keys; const char* room; double mute; };
    const Case cases[] = {
        {{}, "menu", -1},
        {{key::down}, "rm_shop", -1},
        {{key::left}, "rm_settings", 1},
        {{key::left, key::down}, "rm_settings", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keys.size()) + " keys, then Enter");
        SettingsRig rig;
        const rt::Id first_exit = rig.the<LevelExit>().id();
        for (int k : c.keys) rig.tap(k);
        rig.backend.clear_sound_calls();
        rig.tap(key::enter);
        EXPECT_EQ(rig.plays("sfx_coin"), 1);
        EXPECT_DOUBLE_EQ(rig.saved(save_key::mute), c.mute);
        if (c.mute > 0) {
            EXPECT_TRUE(rig.transitions().empty()) << "the toggle stays on the screen";
            rig.frames(1);  // the toggle applies its setting in its own step
            EXPECT_DOUBLE_EQ(rig.backend.master_gain(), 0);
            rig.tap(key::enter);
            EXPECT_DOUBLE_EQ(rig.saved(save_key::mute), 0) << "and toggles back";
            rig.frames(1);
            EXPECT_DOUBLE_EQ(rig.backend.master_gain(), 1);
            continue;
        }
        rig.frames(k_transition_steps);
        EXPECT_EQ(rig.room(), c.room);
        if (std::string(c.room) == "rm_settings") {
            ASSERT_TRUE(rt::exists<LevelExit>());
            EXPECT_NE(rig.the<LevelExit>().id(), first_exit) << "the screen opened afresh";
            EXPECT_EQ(rig.focused(), std::vector<std::string>{"LevelExit"});
        }
    }
}

TEST(SettingsScreen, ALanguageButtonSetsSavesAndLeavesForTheMenu) {
    for (int n = 0; n < k_language_count; ++n) {
        SCOPED_TRACE(n);
        SettingsRig rig;
        global::language = n == 0 ? 1 : 0;  // a language to change from
        const LanguageButton& b = rig.language_button(n);
        rig.click(b.x, b.y);
        EXPECT_EQ(global::language, n);
        EXPECT_DOUBLE_EQ(rig.saved(save_key::language), n);
        EXPECT_EQ(rig.transitions(), std::vector<int>{room::menu});
        rig.frames(k_transition_steps);
        EXPECT_EQ(rig.room(), "menu");
        EXPECT_EQ(localized_text(54), *localization(54, n)) << "the menus' texts follow";
    }
}

TEST(SettingsScreen, APressBegunElsewhereAndReleasedOverALanguageButtonDoesNothing) {
    for (bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "keyboard focus" : "touch");
        SettingsRig rig(keyboard);
        const LanguageButton& norsk = rig.language_button(2);
        const double bx = norsk.x, by = norsk.y;
        rig.backend.mouse_down(0, 600, 660);  // open ground between the bottom corners
        rig.frames(1);
        rig.backend.mouse_move(bx, by);
        rig.frames(1);
        rig.backend.mouse_up(0, bx, by);
        rig.frames(1);
        EXPECT_EQ(global::language, 0);
        EXPECT_DOUBLE_EQ(rig.saved(save_key::language), -1);
        EXPECT_TRUE(rig.transitions().empty());
    }
}

TEST(SettingsScreen, UnderADialogOnlyTheSettingsButtonShowsItsPressAndNothingActs) {
    SettingsRig rig(false);
    question* q = rt::create<question>(0, 0);
    q->reward = true;
    rig.frames(2);
    struct Case { std::string kind; bool shows_press; };
    const Case cases[] = {{"Settings", true}, {"ShopGo", false}, {"LevelExit", false}, {"LanguageButton", false},
                          {"MuteSettings", true}};
    const double mute_before = rig.saved(save_key::mute);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Button* target = nullptr;
        rt::each<Button>([&](Button& b) { if (!target && b.kind_name() == c.kind) target = &b; });
        ASSERT_NE(target, nullptr);
        const rt::Id id = target->id();
        const double x = target->x, y = target->y;
        rig.backend.mouse_down(0, x, y);
        rig.frames(1);
        EXPECT_EQ(rt::find(id)->as<Button>()->pressed, c.shows_press);
        rig.backend.mouse_up(0, x, y);
        rig.frames(1);
    }
    EXPECT_TRUE(rig.transitions().empty());
    EXPECT_DOUBLE_EQ(rig.saved(save_key::mute), mute_before);
    EXPECT_EQ(global::language, 0);
}

TEST(BackButton, PadBLeadsToTheMenuWhereItStands) {
    struct Case { const char* room; bool dialog; bool leaves_now; bool makes_transition; };
    const Case cases[] = {
        {"rm_settings", false, true, true},
        {"rm_settings", true, false, false},  // the settings screen's whole step waits for the dialog
        {"world1_menu", false, true, true},
        {"world1_menu", true, false, true},   // made at once, held still until the dialog goes
        {"rm_shop", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + std::string(c.dialog ? " under a dialog" : ""));
        const bool world_menu = c.room == std::string("world1_menu");
        SettingsRig rig(false, c.room,
                        world_menu ? test_map(c.room, 1200, 720, {{"gamepad_bridge", 0, 0}, {"LevelExit", 100, 100}})
                                   : "");
        ASSERT_EQ(rig.room(), c.room);
        rig.backend.pad_connect(0);
        rig.frames(1);
        ASSERT_EQ(global::pad, 0);
        question* q = nullptr;
        if (c.dialog) {
            q = rt::create<question>(0, 0);
            q->reward = true;
            rig.frames(2);
        }
        rig.backend.set_pad_button(0, rt::pad_button::face2, true);
        rig.frames(1);
        rig.backend.set_pad_button(0, rt::pad_button::face2, false);
        EXPECT_EQ(!rig.transitions().empty(), c.makes_transition);
        rig.frames(k_transition_steps);
        EXPECT_EQ(rig.room(), c.leaves_now ? "menu" : c.room);
        if (c.dialog && c.makes_transition) {
            q->event_user(k_close_dialog);
            rig.frames(k_dialog_gone + k_transition_steps);
            EXPECT_EQ(rig.room(), "menu") << "the held change completes once the dialog has gone";
        }
    }
}

TEST(BackButton, PadBDoesNothingWithNoPadInUse) {
    GameRig rig;
    reset_game_globals(false);
    rig.serve_room("world2_menu", test_map("world2_menu", 1200, 720, {{"LevelExit", 100, 100}}));
    ASSERT_TRUE(rig.start("world2_menu"));
    rig.backend.pad_connect(0);  // connected, but no bridge names it the pad in use
    rig.backend.set_pad_button(0, rt::pad_button::face2, true);
    rig.frames(k_transition_steps);
    EXPECT_EQ(global::pad, -1);
    EXPECT_EQ(rig.room(), "world2_menu");
}

TEST(BackButton, AClickLeadsToTheMenuFromAnyScreen) {
    GameRig rig;
    reset_game_globals(true);
    rig.serve_room("level_select", test_map("level_select", 1200, 720, {{"LevelExit", 100, 100}}));
    ASSERT_TRUE(rig.start("level_select"));
    rig.frames(1);
    rig.backend.mouse_down(0, 100, 100);
    rig.frames(1);
    rig.backend.mouse_up(0, 100, 100);
    rig.frames(k_transition_steps);
    EXPECT_EQ(rig.room(), "menu");
}

TEST(Credits, SixLinesEightyPixelsApartEachBrokenOnceUnderTheHeading) {
    SettingsRig rig;
    const credits& panel = rig.the<credits>();
    std::vector<const rt::DrawCommand*> white, grey;
    const rt::DrawCommand* heading = nullptr;
    const rt::DrawCommand* heading_shadow = nullptr;
    for (const rt::DrawCommand& d : rig.backend.last_frame()) {
        if (d.kind != rt::DrawCommand::Kind::text) continue;
        if (d.text == "Credits") (d.colour == rt::c_white ? heading : heading_shadow) = &d;
        if (d.text.rfind("World ", 0) != 0) continue;
        (d.colour == rt::c_white ? white : grey).push_back(&d);
    }
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(heading_shadow, nullptr);
    EXPECT_DOUBLE_EQ(heading->x, 600);
    EXPECT_DOUBLE_EQ(heading->y, 30);
    EXPECT_DOUBLE_EQ(heading_shadow->x, 602);
    EXPECT_DOUBLE_EQ(heading_shadow->y, 32);
    EXPECT_EQ(heading_shadow->colour, k_shadow_grey);
    ASSERT_EQ(white.size(), 6u);
    ASSERT_EQ(grey.size(), 6u);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const rt::DrawCommand& line = *white[n - 1];
        const rt::DrawCommand& shadow = *grey[n - 1];
        EXPECT_EQ(line.text, credit_line(n));
        EXPECT_EQ(line.text.rfind("World " + std::to_string(n) + " Music: ", 0), 0u);
        EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '\n'), 1) << "broken once";
        EXPECT_NE(line.text.find(std::string(k_world_tracks[n - 1]) + " - \n"), std::string::npos)
            << "after the track";
        EXPECT_DOUBLE_EQ(line.x, panel.x);
        EXPECT_DOUBLE_EQ(line.y, panel.y + 80 * (n - 1));
        EXPECT_DOUBLE_EQ(line.xscale, 0.75);
        EXPECT_EQ(shadow.colour, k_shadow_grey);
        EXPECT_DOUBLE_EQ(shadow.x, line.x + 2);
        EXPECT_DOUBLE_EQ(shadow.y, line.y + 2);
        EXPECT_LT(&shadow, &line) << "the shadow first, the line on top";
    }
}

}  // namespace
