// From the boot room to the title, the title's first-start language and its
// presses, and the start-up room's routing by the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_rig.h"
#include "shell/hero_looks.h"
#include "shell/ctrl_tween.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "menus/PlayerMenu.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/start_text.h"
#include "shell/start_up.h"
#include "shell/transition.h"

namespace {

// Follows the game from the boot room through the title to the room that the save selects. The
// routing rule is checked first on a bare save, then through the running start-up room with the
// same table of cases. The other tests drive a GameRig: they set save, device language or pads
// before starting, step whole frames, then read globals, instances, draw commands and portal
// calls. Globals outlive a single rig, so tests that check a reset fill them with wrong values
// first. Frame counts are exact, and a change in fade or pulse speed breaks them.
const char* const k_tutorials[] = {"hd_tutorial", "hd_tutorial2", "hd_tutorial3", "hd_tutorial4", "hd_tutorial5"};

// One save and the room it must lead to. The text holds only the lines below the section header,
// so the same row can be used with or without the accepted terms.
struct RouteCase {
    const char* save;      // contents of section save1, "" for an absent file
    const char* expected;  // room name
};

// Read together, the rows show the order of the rule. An opened tile 6 leads to the menu whatever
// the tutorials say. Otherwise the first tutorial below 2 is chosen, and a missing key counts as
// not cleared: with 1=3, 2=2 and 3=1 that is the third. With all five at 2 or more the menu
// follows, even when 6=0.
const RouteCase k_routes[] = {
    {"", "hd_tutorial"},
    {"6=1\n", "menu"},
    {"6=1\n1=0\n", "menu"},                 // a world level opened before any tutorial
    {"1=1\n", "hd_tutorial"},               // open, not cleared
    {"1=4\n2=1\n", "hd_tutorial2"},
    {"1=2\n", "hd_tutorial2"},
    {"1=3\n2=2\n3=1\n", "hd_tutorial3"},
    {"1=4\n2=4\n3=4\n", "hd_tutorial4"},
    {"1=4\n2=4\n3=4\n4=2\n5=1\n", "hd_tutorial5"},
    {"1=4\n2=3\n3=2\n4=4\n5=3\n6=0\n", "menu"},
    {"1=4\n2=0\n5=4\n", "hd_tutorial2"},    // the first gap wins
    {"gdpr=-1\nunder age=1\n1=2\n2=2\n", "hd_tutorial3"},  // consent keys do not route
};

// An empty section gives an empty text and not a lone header, which keeps the absent-file case
// distinct.
std::string save_file_text(const char* section) {
    return std::string(section).empty() ? std::string() : "[save1]\n" + std::string(section);
}

// The same save with the terms accepted: the start-up room's consent panel goes at once.
std::string accepted_save_text(const char* section) { return "[save1]\ngdpr=0\n" + std::string(section); }

TEST(StartUpRoute, FollowsTheFirstRuleThatHolds) {
    for (const RouteCase& c : k_routes) {
        rt::HeadlessBackend backend;
        // The first row stores nothing at all, so it tests a truly absent file.
        if (*c.save) backend.save_file("gamedata.ini", save_file_text(c.save));
        rt::IniStore store(backend);
        SaveFile save(store);
        EXPECT_EQ(room_name(start_up_route(save)), c.expected) << c.save;
    }
}

TEST(StartUpRoom, RoutesAtOnceAndResetsTheGlobals) {
    // The three rows cover the start, a middle tutorial and the menu.
    for (const RouteCase& c : {k_routes[0], k_routes[4], k_routes[9]}) {
        GameRig rig;
        for (const char* name : k_tutorials) rig.stub_room_file(name);
        rig.set_save_text(accepted_save_text(c.save));
        // Values that differ from the start values, so that the checks below can pass only if the
        // start-up room has reset them.
        global::games = 3;
        global::pad = 2;
        global::gamepad = true;
        ASSERT_TRUE(rig.start("rom_init"));
        rig.frames(1);
        EXPECT_EQ(rig.room(), c.expected) << c.save;
        EXPECT_EQ(global::games, 0);
        EXPECT_EQ(global::pad, -1);
        EXPECT_FALSE(global::gamepad);
        EXPECT_FALSE(global::external_links);
    }
}

// The pads connect while no bridge exists, and the start-up room resets the pad globals. The
// connection must still be known in the menu. Pad 2 is plugged in before pad 1, so a result of 1
// shows that the lowest slot counts and not the first to arrive.
TEST(StartUpRoom, APadPluggedInBeforeItStaysConnected) {
    GameRig rig;
    rig.set_save_text(accepted_save_text("6=1\nshop tutorial=3\n"));
    ASSERT_TRUE(rig.start("rm_press"));
    rig.backend.pad_connect(2);  // seen on the title, which keeps no bridge
    rig.backend.pad_connect(1);
    rig.frames(1);
    // Without a bridge in the title room nobody has set the flag yet.
    EXPECT_FALSE(global::gamepad);
    rt::room_goto(room::rom_init);  // the title's press leads through the start-up room to the menu
    rig.frames(2);
    ASSERT_EQ(rig.room(), "menu");
    EXPECT_TRUE(global::gamepad);
    EXPECT_EQ(global::pad, 1) << "the lowest pad plugged in";
    rig.backend.set_pad_button(1, rt::pad_button::dpad_right, true);
    rig.frames(2);
    EXPECT_TRUE(rt::input().key_pressed(rt::key::right)) << "the menu's bridge turns the pad into keys";
}

TEST(Boot, DisplayControllerLeadsToTheTitleAndStays) {
    GameRig rig;
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(rig.room(), "rm_boot");
    rig.frames(1);
    EXPECT_EQ(rig.room(), "rm_press");
    EXPECT_TRUE(rt::exists<fm_display>());
    ASSERT_TRUE(rt::exists<Ctrl_tween>());
    // It has to survive the room change from boot to title, and later ones.
    EXPECT_TRUE(rt::first<Ctrl_tween>()->persistent);
    ASSERT_TRUE(rt::exists<StartText>());
    PlayerMenu* figure = rt::first<PlayerMenu>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->player, 1);
    EXPECT_EQ(figure->head_costume, 1);
    EXPECT_EQ(figure->costume, 0);
    EXPECT_EQ(global::audio_stage, 0);
}

TEST(Boot, TitleShowsTheLogoAndThePressTextInTheDeviceLanguage) {
    GameRig rig;
    rig.backend.set_language("es");
    ASSERT_TRUE(rig.start());
    // One frame is spent in the boot room, which leaves 60 title steps. The pulse climbs to 1.5 in
    // 120 steps, or 0.0125 a step, so 60 steps give 0.75.
    rig.frames(61);  // half way up the pulse
    bool logo = false, press_text = false;
    for (const rt::DrawCommand& c : rig.backend.last_frame()) {
        if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == rt::sprite("spr_logo")) logo = true;
        if (c.kind == rt::DrawCommand::Kind::text && c.text == *localization(52, 1)) {
            press_text = true;
            EXPECT_NEAR(c.alpha, 0.75, 1e-9);
            EXPECT_EQ(c.colour, rt::c_white);
        }
    }
    EXPECT_TRUE(logo);
    EXPECT_TRUE(press_text);

    // The figure wears hero 1's classic hat, no suit, and stands on its position.
    PlayerMenu* figure = rt::first<PlayerMenu>();
    ASSERT_NE(figure, nullptr);
    HeroLayers expected = hero_layers(1, 1, 0);
    EXPECT_EQ(figure->spriteidle, expected.spriteidle);
    EXPECT_EQ(figure->costumeheadidle, expected.costumeheadidle);
    EXPECT_EQ(figure->costumeidle, expected.costumeidle);
    int body = rt::sprites().index_of_number(expected.spriteidle);
    int drawn = 0;
    for (const rt::DrawCommand& c : rig.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::sprite && c.sprite == body) {
            ++drawn;
            // The sprite is drawn 256 above the instance's position, so adding 256 must give the
            // position back.
            EXPECT_DOUBLE_EQ(c.y + 256, figure->y) << "feet on the instance's position";
        }
    // Exactly one body: a second draw of the same sprite would pass the position check unnoticed.
    EXPECT_EQ(drawn, 1);
}

TEST(Boot, GlobalsHoldTheirStartValuesBeforeTheStartUpRoom) {
    // Registration is held back so that the system and the stale globals are in place before
    // register_game runs. What is read afterwards is then what registration left.
    GameRig rig({.registered = false});
    rig.backend.set_os(rt::OsKind::android);
    global::pad = 3;
    global::pausa = true;
    rig.register_game();
    EXPECT_TRUE(global::mobile);
    EXPECT_EQ(global::pad, -1);
    EXPECT_FALSE(global::pausa);
    EXPECT_EQ(global::games, 0);
    EXPECT_EQ(global::language, 0);
}

// A device language and a save, with the table number of the language that must result.
struct LanguageCase {
    const char* device;
    const char* save;  // "" absent
    int expected;
};

TEST(TitleText, ChoosesTheLanguageOnTheFirstStartOnly) {
    // The mark "language check" decides, not the stored language: French with language=1 but no
    // mark still becomes 3. With the mark, the stored number stands if it is in the table.
    const LanguageCase cases[] = {
        {"fr", "", 3}, {"es", "", 1}, {"nb", "", 2}, {"de", "", 0}, {"en", "", 0},
        {"es", "language check=1\nlanguage=3\n", 3},  // the next start keeps French
        {"fr", "language check=1\nlanguage=2\n", 2},  // set in the settings
        {"es", "language check=1\nlanguage=9\n", 0},  // out of the table reads as English
        {"fr", "language=1\n", 3},                    // never checked: the device decides
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.save);
        GameRig rig;
        rig.backend.set_language(c.device);
        if (*c.save) rig.set_save_text(save_file_text(c.save));
        ASSERT_TRUE(rig.start("rm_press"));
        EXPECT_EQ(global::language, c.expected);
        StartText* text = rt::first<StartText>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, *localization(52, c.expected));
        SaveFile save;
        // The result is also written back. In the row with language=9 the file must hold 0
        // afterwards, and the default of -1 would expose a missing key.
        EXPECT_EQ(save.read("language", -1), c.expected);
        EXPECT_EQ(save.read("language check", -1), 1);
    }
}

// Here alpha_change 0 means rising and 1 falling. The turn comes at step 120, with 1.5 reached,
// and again at step 240, back at 0. Stopping one step short each time pins the exact step. Another
// 40 steps of 0.0125 give 0.5.
TEST(TitleText, PulseTurnsAtOneAndAHalfAndAtZero) {
    GameRig rig;
    ASSERT_TRUE(rig.start("rm_press"));
    StartText* text = rt::first<StartText>();
    ASSERT_NE(text, nullptr);
    rig.frames(119);
    EXPECT_EQ(text->alpha_change, 0);
    rig.frames(1);
    EXPECT_EQ(text->alpha_change, 1);
    EXPECT_NEAR(text->alpha, 1.5, 1e-9);
    rig.frames(119);
    EXPECT_EQ(text->alpha_change, 1);
    rig.frames(1);
    EXPECT_EQ(text->alpha_change, 0);
    EXPECT_NEAR(text->alpha, 0, 1e-9);
    EXPECT_NEAR(text->image_alpha, 0, 1e-9);
    rig.frames(40);
    EXPECT_NEAR(text->image_alpha, 0.5, 1e-9);
}

TEST(TitleText, EveryKeyOrPressFadesToTheStartUpRoomWithItsOwnCommercialBreak) {
    enum class Press { key, mouse, touch };
    for (Press how : {Press::key, Press::mouse, Press::touch}) {
        SCOPED_TRACE(static_cast<int>(how));
        GameRig rig;
        // An empty save with accepted terms routes to the first tutorial, so that room needs a
        // file to be entered.
        rig.stub_room_file("hd_tutorial");
        rig.set_save_text(accepted_save_text(""));
        ASSERT_TRUE(rig.start("rm_press"));
        rig.frames(1);
        // Sends the same press or release by whichever device the round tests. The release between
        // two presses matters: the second has to be a new press, not a held one.
        auto press = [&](bool down) {
            if (how == Press::key) down ? rig.backend.key_down(32) : rig.backend.key_up(32);
            else if (how == Press::mouse) down ? rig.backend.mouse_down(0, 300, 300) : rig.backend.mouse_up(0, 300, 300);
            else down ? rig.backend.touch_down(0, 300, 300) : rig.backend.touch_up(0, 300, 300);
        };
        press(true);
        rig.frames(1);
        EXPECT_EQ(rt::count<Transition>(), 1);
        ASSERT_EQ(rig.backend.portal_calls().size(), 1u);
        EXPECT_EQ(rig.backend.portal_calls()[0], rt::PortalOp::commercial_break);
        EXPECT_EQ(rt::first<Transition>()->rm, room::rom_init);
        press(false);
        rig.frames(1);
        press(true);
        rig.frames(1);
        EXPECT_EQ(rt::count<Transition>(), 2) << "a second press, a second fade";
        EXPECT_EQ(rig.backend.portal_calls().size(), 2u) << "and a second break";
        // The first press took step 1, the release step 2 and the second press step 3, so 21 more
        // make 24. The room changes on the next one, counted from the first press; the second fade
        // does not put it off.
        rig.frames(21);
        EXPECT_EQ(rig.room(), "rm_press");
        rig.frames(1);  // the 25th end step since the first press
        EXPECT_EQ(rig.room(), "rom_init");
        rig.frames(1);
        EXPECT_EQ(rig.room(), "hd_tutorial");
    }
}

// Unlike a key, a pad button is read as held, so three frames start three fades, and none of them
// asks the portal for a break. The first fade still sets the pace: 3 + 21 = 24 steps in the title,
// and the change on the 25th.
TEST(TitleText, AHeldPadButtonStartsATransitionEveryStepWithoutABreak) {
    GameRig rig;
    ASSERT_TRUE(rig.start("rm_press"));
    rig.backend.pad_connect(1);
    rig.backend.set_pad_button(1, 0, true);
    rig.frames(3);
    EXPECT_EQ(rt::count<Transition>(), 3);
    EXPECT_TRUE(rig.backend.portal_calls().empty());
    rig.frames(21);
    EXPECT_EQ(rig.room(), "rm_press");
    rig.frames(1);
    EXPECT_EQ(rig.room(), "rom_init");
}

TEST(TitleText, ReadsEveryButtonOfTheFirstThreePadSlots) {
    struct Case { int pad, button, transitions; };
    // Slots 0 and 2 are the ends of the range that is read, tried with the first and the last
    // button. Slot 3 lies just outside and must start nothing.
    const Case cases[] = {{0, 0, 1}, {2, rt::Input::k_pad_buttons - 1, 1}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad * 100 + c.button);
        GameRig rig;
        ASSERT_TRUE(rig.start("rm_press"));
        rig.backend.pad_connect(c.pad);
        rig.backend.set_pad_button(c.pad, c.button, true);
        rig.frames(1);
        EXPECT_EQ(rt::count<Transition>(), c.transitions);
    }
}

}  // namespace
