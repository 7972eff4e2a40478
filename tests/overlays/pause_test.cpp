// The pause button, the pause menu and the sound toggles: where the button is
// left out, the freeze one step after P with its still copies, resume and the
// menu's flight, restart by mode and lives, the controls option, exit to the
// main menu with every instance awake, the states in which P opens nothing,
// the keyboard focus, and what the toggles do to the master gain and "mute".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/FrameSkip.h"
#include "core/coinhd.h"
#include "core/control.h"
#include "core/goal.h"
#include "core/hide_event.h"
#include "core/player.h"
#include "core/player_death.h"
#include "overlays/Mute.h"
#include "overlays/MuteSettings.h"
#include "overlays/Pause.h"
#include "overlays/PauseMenu.h"
#include "shell/ctrl_tween.h"
#include "shell/dummy.h"
#include "shell/fm_display.h"
#include "shell/globals.h"
#include "shell/overlay_kinds.h"
#include "shell/question.h"
#include "shell/save_keys.h"
#include "tests/core/play_rig.h"

namespace {

namespace key = rt::key;

// Longer than the menu's slide, so a settled menu is at rest when its rows are clicked or its
// drawing is measured.
constexpr int k_settle = 100;  // steps for the menu and the toggle to come to rest
constexpr double k_coin_x = 900, k_coin_y = 300;

// The menu's option rows: a point inside each, from its top left.
constexpr double k_row_x = 215;
// The index is the option number, the same one PauseMenu::option holds: 0 is resume and 3 is exit.
// Keep the order when adding a row.
constexpr double k_row_y[] = {264, 374, 488, 602};  // resume, restart, controls, exit

// A level room of 1200 x 720: the set-up object, ground, the hero and a coin.
std::vector<Placed> level_objects() {
    // The ground covers y 640 to 720, the bottom of the room, and the hero is placed on its top
    // edge. The exit test puts the set-up object in front of this list itself.
    return {{"solid", 0, 640, 1200, 80}, {"player", 200, 640}, {"coinhd", k_coin_x, k_coin_y}};
}

struct PauseRig : PlayRig {
    PauseRig() { reset_game_globals(false); }  // the keyboard focus: no touch device

    bool enter_level(const std::string& room = "hd_level", const std::string& save = "") {
        // The result is handed back because a fatal assertion works only in a void function; the
        // tests wrap the call in ASSERT_TRUE.
        const bool ok = enter(room, save, level_objects());
        frames(2);
        return ok;
    }
    // One fresh press of `k` in the next step.
    void tap(int k) {
        // Press and release both come before the one frame, so a tap costs exactly one step. The
        // tests that count steps from P rely on that.
        backend.key_down(k);
        backend.key_up(k);
        frames(1);
    }
    // P, the menu one step later, the freeze one step after that.
    PauseMenu* open_menu() {
        // Three steps in all, so the level is already frozen on return. The result is null where P
        // was refused, and callers have to check it.
        tap(key::p);
        frames(2);
        return rt::first<PauseMenu>();
    }
    PauseMenu* settled_menu() {
        PauseMenu* m = open_menu();
        frames(k_settle);
        return m;
    }
    // A press and release at a room point (the view stands at the room's top left).
    void click(double x, double y) {
        // The press and the release fall in separate steps, so a click takes two. An option takes
        // effect on the release, which is why the resume test counts its steps from the end of the
        // click.
        backend.mouse_down(0, x, y);
        frames(1);
        backend.mouse_up(0, x, y);
        frames(1);
    }
    // The menu's position is read at the time of the click, so the row offsets hold wherever the
    // menu has come to rest.
    void click_option(const PauseMenu& m, int option) { click(m.x + k_row_x, m.y + k_row_y[option]); }
    // Counts the calls over the backend's whole record. Tests take a count beforehand and compare
    // with it.
    int portal(rt::PortalOp op) const {
        int n = 0;
        for (rt::PortalOp c : backend.portal_calls()) n += c == op;
        return n;
    }
    // Alive, active or not.
    template <class T> int alive() const {
        // The pause deactivates instances instead of destroying them, and rt::exists does not see
        // those. Going through world().all() tells a frozen object from a removed one.
        int n = 0;
        for (const rt::Instance* i : rt::world().all()) n += i->alive() && i->is<T>();
        return n;
    }
    double key(std::string_view k, double fallback = -1) { return save().read(k, fallback); }
};

// The save key "2" holds the second tutorial's progress: 0, 1 or a missing key keep the button out
// of both rooms, 2 and above bring it back. From tutorial 3 on the key does not matter.
TEST(PauseButton, LeftOutOfTheFirstTwoTutorialsUntilTheSecondIsCleared) {
    struct Case { const char* room; std::string save; bool button; };
    const Case cases[] = {
        {"hd_tutorial", "", false},     {"hd_tutorial", "2=1\n", false}, {"hd_tutorial2", "2=0\n", false},
        {"hd_tutorial2", "2=1\n", false}, {"hd_tutorial", "2=2\n", true},  {"hd_tutorial2", "2=3\n", true},
        {"hd_tutorial3", "", true},     {"hd_level", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " / " + c.save);
        PauseRig rig;
        ASSERT_TRUE(rig.enter_level(c.room, c.save));
        EXPECT_EQ(overlays::pause_button.exists(), c.button);
        // The same three steps as open_menu, so a menu would be there by now if P had worked.
        rig.tap(key::p);
        rig.frames(2);
        EXPECT_EQ(rt::exists<PauseMenu>(), c.button) << "no button, no pause key";
    }
}

// Follows three single steps: the press, the step that opens the menu and makes the copies, and
// the step that freezes the level. The order matters, as the copies have to be there before the
// originals stop being drawn.
TEST(PauseMenu, OpensOneStepAfterPAndFreezesBehindStillCopies) {
    PauseRig rig;
    ASSERT_TRUE(rig.enter_level());
    const coinhd* coin = rt::first<coinhd>();
    ASSERT_NE(coin, nullptr);
    const rt::Id coin_id = coin->id();
    // A copy is a plain dummy that only resembles its original, so it can be found by the sprite
    // it carries. The room holds a single coin, which makes the match clear.
    const int coin_sprite = coin->sprite_index;
    const int stops = rig.portal(rt::PortalOp::gameplay_stop);

    rig.tap(key::p);
    EXPECT_FALSE(rt::exists<PauseMenu>()) << "not in the step of the press";
    rig.frames(1);
    ASSERT_TRUE(rt::exists<PauseMenu>());
    EXPECT_TRUE(global::pausa);
    EXPECT_EQ(rig.portal(rt::PortalOp::gameplay_stop), stops + 1);
    EXPECT_TRUE(rt::exists(coin_id)) << "everything still runs in the opening step";
    const dummy* copy = nullptr;
    rt::each<dummy>([&](dummy& d) {
        if (d.sprite_index == coin_sprite) copy = &d;
    });
    ASSERT_NE(copy, nullptr) << "the coin's still copy";
    EXPECT_NEAR(copy->x, k_coin_x, 1);
    const rt::Id copy_id = copy->id();

    rig.frames(1);
    // Gone for rt::exists because it is deactivated. The hero and the controller stay active
    // through the freeze, as checked below.
    EXPECT_FALSE(rt::exists(coin_id)) << "frozen";
    EXPECT_TRUE(rt::exists(copy_id)) << "its picture stays";
    EXPECT_TRUE(rt::exists<player>());
    EXPECT_TRUE(rt::exists<control>());
    // The handle sees only an active button, so it reports none while the count of living Pause
    // objects is still 1.
    EXPECT_FALSE(overlays::pause_button.exists());
    EXPECT_EQ(rig.alive<Pause>(), 1) << "held, not removed";
    EXPECT_TRUE(rt::exists<Mute>());
}

// The frozen frame: the dimming, the focused row's glow, the menu, its two-tone
// captions, and the toggle in front of the dimming.
TEST(PauseMenu, DrawsTheDimmingTheGlowOfTheFocusedRowAndTheCaptions) {
    PauseRig rig;
    ASSERT_TRUE(rig.enter_level());
    const PauseMenu* m = rig.settled_menu();
    ASSERT_NE(m, nullptr);
    const Mute* toggle = rt::first<Mute>();
    ASSERT_NE(toggle, nullptr);
    const auto& drawn = rig.backend.last_frame();
    using Kind = rt::DrawCommand::Kind;
    const auto end = drawn.size();
    // Gives the index of the last match, or `end` when there is none, so a comparison with `end`
    // is the test for "found". The last match is wanted because later commands are drawn in front.
    auto last = [&](auto match) {
        size_t at = end;
        for (size_t i = 0; i < end; ++i)
            if (match(drawn[i])) at = i;
        return at;
    };
    const size_t dim = last([](const rt::DrawCommand& d) { return d.kind == Kind::rect && d.alpha == 0.75; });
    ASSERT_LT(dim, end);
    EXPECT_EQ(drawn[dim].colour, rt::c_black);

    const int glow = rt::sprite("spr_button_base");
    int copies = 0;
    double sx = 0, sy = 0;
    // Counting starts at the dimming, so the same sprite drawn earlier, behind it, is left out.
    for (size_t i = dim; i < end; ++i)
        if (drawn[i].kind == Kind::sprite && drawn[i].sprite == glow) {
            ++copies;
            sx += drawn[i].x, sy += drawn[i].y;
            EXPECT_EQ(drawn[i].blend, rt::BlendMode::additive);
            EXPECT_NEAR(drawn[i].yscale, 0.85, 1e-9);
            EXPECT_NEAR(drawn[i].alpha, 0.2, 1e-9);
        }
    EXPECT_EQ(copies, 20);
    // The twenty copies are spread around the row, so it is their mean position that has to fall
    // on the row's point, 215 right and 264 down from the menu's corner.
    EXPECT_NEAR(sx / copies, m->x + 215, 1e-6) << "around the resume row";
    EXPECT_NEAR(sy / copies, m->y + 264, 1e-6);
    const size_t picture =
        last([&](const rt::DrawCommand& d) { return d.kind == Kind::sprite && d.sprite == m->sprite_index; });
    EXPECT_GT(picture, dim);

    struct Caption { const char* text; double y; };
    for (const Caption& c : {Caption{"Pause", 132}, Caption{"resume", 266}, Caption{"restart", 380},
                             Caption{"controls", 493}, Caption{"exit", 607}}) {
        // Each caption is drawn twice with the same text, light first, so the last match is the
        // dark copy. It must lie behind `picture` in the list, which also guarantees that there is
        // a command at dark - 1 to read.
        const size_t dark = last([&](const rt::DrawCommand& d) { return d.kind == Kind::text && d.text == c.text; });
        ASSERT_LT(dark, end) << c.text;
        ASSERT_GT(dark, picture) << c.text;
        // The light copy has to be the command directly before the dark one, so the pair is drawn
        // together with nothing between. The dark copy is shifted 2 px right and down.
        const rt::DrawCommand& light = drawn[dark - 1];
        EXPECT_EQ(light.text, c.text);
        EXPECT_EQ(light.colour, rt::make_colour_rgb(255, 199, 114)) << c.text;
        EXPECT_EQ(drawn[dark].colour, rt::make_colour_rgb(109, 44, 1)) << c.text;
        EXPECT_EQ(light.x, m->x + 212) << c.text;
        EXPECT_EQ(light.y, m->y + c.y) << c.text;
        EXPECT_EQ(drawn[dark].x, light.x + 2) << c.text;
        EXPECT_EQ(drawn[dark].y, light.y + 2) << c.text;
    }
    EXPECT_GT(last([&](const rt::DrawCommand& d) { return d.kind == Kind::sprite && d.sprite == toggle->sprite_index; }),
              dim);
}

TEST(PauseMenu, ResumeWakesTheLevelAndTheMenuFliesOff) {
    PauseRig rig;
    ASSERT_TRUE(rig.enter_level());
    rt::create<FrameSkip>(0, 0);  // the pause key removes it
    PauseMenu* m = rig.settled_menu();
    ASSERT_NE(m, nullptr);
    // Kept as an id because the menu destroys itself below and `m` is then no longer valid.
    const rt::Id menu = m->id();
    EXPECT_EQ(m->y, 0);
    const int starts = rig.portal(rt::PortalOp::gameplay_start);

    // In this step the level wakes, but the copies are still there and the portal has not been
    // told yet. Both follow in the next step, so play is announced only once the still pictures
    // are gone.
    rig.click_option(*m, 0);  // the resume step
    EXPECT_FALSE(global::pausa);
    EXPECT_TRUE(rt::exists<coinhd>());
    EXPECT_TRUE(rt::exists<dummy>()) << "the copies go one step later";
    EXPECT_EQ(rig.portal(rt::PortalOp::gameplay_start), starts);

    rig.frames(1);
    EXPECT_FALSE(rt::exists<dummy>());
    EXPECT_EQ(rt::count<FrameSkip>(), 1);
    EXPECT_EQ(rig.portal(rt::PortalOp::gameplay_start), starts + 1);
    EXPECT_TRUE(overlays::pause_button.exists());

    // One step has passed since the resume, so 40 more make 41 and the next one 42, the step in
    // which the menu goes.
    rig.frames(40);
    EXPECT_TRUE(rt::exists(menu)) << "41 steps after resume";
    rig.frames(1);
    EXPECT_FALSE(rt::exists(menu)) << "42 steps after resume";
    // Counts frozen instances as well, so the menu must be truly destroyed and not just put to
    // sleep.
    EXPECT_EQ(rig.alive<PauseMenu>(), 0);
    rig.frames(10);
    EXPECT_EQ(rig.alive<Mute>(), 0) << "the toggle flies off too";
    EXPECT_EQ(rt::count<FrameSkip>(), 1);
    EXPECT_EQ(rig.portal(rt::PortalOp::gameplay_start), starts + 1) << "once";

    // A second pause shows that the first one left no state behind that blocks the key.
    EXPECT_NE(rig.open_menu(), nullptr) << "P pauses again";
}

// With a life left, either mode pays one: 2 becomes 1 with the death sound. Without lives the
// modes part: free play restarts with the coin sound and stays at 0, a classic run plays the death
// sound and remains paused.
TEST(PauseMenu, RestartCostsALifeWhileOneIsLeft) {
    struct Case { std::string save; bool restarts; double lives_saved; const char* sound; };
    const Case cases[] = {
        {"easy=1\nlives=2\n", true, 1, "sfx_death"},
        {"easy=1\nlives=0\n", true, 0, "sfx_coin"},    // free play restarts for free
        {"easy=0\nlives=1\n", true, 0, "sfx_death"},
        {"easy=0\nlives=0\n", false, 0, "sfx_death"},  // a classic run without lives: the menu stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        PauseRig rig;
        ASSERT_TRUE(rig.enter_level("hd_level", c.save));
        rt::score() = 500;
        PauseMenu* m = rig.settled_menu();
        ASSERT_NE(m, nullptr);
        // Both ids are taken before the click, since a restart rebuilds the room and leaves `m`
        // and the hero pointer invalid.
        const rt::Id menu = m->id(), hero = rt::first<player>()->id();
        // Clears what the level and the menu have played so far, so that the counts below belong
        // to the click alone.
        rig.backend.clear_sound_calls();
        rig.click_option(*m, 1);
        EXPECT_EQ(rig.plays(c.sound), 1);
        // Exactly one of the two sounds may play; together with the line above, this rules out the
        // other one.
        EXPECT_EQ(rig.plays("sfx_coin") + rig.plays("sfx_death"), 1);
        EXPECT_EQ(rig.key(save_key::lives), c.lives_saved);
        EXPECT_EQ(rt::exists(menu), !c.restarts);
        // The hero stays active while paused, so in the refused case his old id is still found.
        // After a restart there is a hero again, but under a new id.
        EXPECT_EQ(rt::exists(hero), !c.restarts) << "a new hero in the rebuilt room";
        if (c.restarts) EXPECT_EQ(rt::lives(), c.lives_saved) << "the new level reads the lives";
        else EXPECT_TRUE(global::pausa);
    }
}

TEST(PauseMenu, ControlsOptionSwitchesTheLayoutAndKeepsThePauseButton) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        PauseRig rig;
        // After the rig's constructor, which resets the globals, and before the level is entered,
        // so that the level is built for the device in question.
        global::mobile = mobile;
        ASSERT_TRUE(rig.enter_level());
        PauseMenu* m = rig.settled_menu();
        ASSERT_NE(m, nullptr);
        // The first click turns the stored layout from its default to 1 and the second back to 0.
        // The same menu serves both, which is possible only because the option does not close it.
        for (double expected : {1.0, 0.0}) {
            rig.click_option(*m, 2);
            EXPECT_EQ(rig.key(save_key::controls), expected);
            EXPECT_TRUE(rt::exists<PauseMenu>()) << "the menu stays open";
            EXPECT_EQ(rig.alive<Pause>(), 1);
            if (mobile) {
                EXPECT_TRUE(rt::exists<Controls>()) << "the other layout at once";
            }
        }
        rig.click_option(*m, 0);
        // Past the 42 steps the menu needs to fly off.
        rig.frames(50);
        EXPECT_FALSE(rt::exists<PauseMenu>());
        EXPECT_TRUE(overlays::pause_button.exists()) << "play goes on with its pause button";
        EXPECT_NE(rig.open_menu(), nullptr);
    }
}

TEST(PauseMenu, ExitGoesToTheMainMenuWithEveryInstanceAwake) {
    PauseRig rig;
    std::vector<Placed> objects = level_objects();
    objects.insert(objects.begin(), Placed{"Pumbo_Ninja", 0, 0});
    rig.serve_room("hd_level", test_map("hd_level", 1200, 720, objects));
    // Starting in the boot room instead of the level gives the game its persistent objects, which
    // then travel along into the level. The direct entry used by the other tests would not show
    // what the pause does to them.
    ASSERT_TRUE(rig.start());  // the boot room's display controller and tween runner come along
    rig.frames(1);
    rt::room_goto("hd_level");
    rig.frames(3);
    ASSERT_EQ(rig.room(), "hd_level");
    PauseMenu* m = rig.settled_menu();
    ASSERT_NE(m, nullptr);
    // A persistent object is frozen like the rest. If the exit changed rooms without waking it
    // first, it would arrive in the main menu still asleep, which the checks at the end look for.
    EXPECT_FALSE(rt::exists<fm_display>()) << "frozen with the level";
    const int stops = rig.portal(rt::PortalOp::gameplay_stop);

    rig.tap(key::up);
    EXPECT_EQ(m->option, 3) << "up from resume is exit";
    rig.backend.clear_sound_calls();
    // A tap is one step, so the room has to change in the very step of the key press.
    rig.tap(key::enter);
    EXPECT_EQ(rig.room(), "menu") << "at once, without a fade";
    EXPECT_EQ(rig.plays("sfx_death"), 1);
    EXPECT_EQ(rig.portal(rt::PortalOp::gameplay_stop), stops + 1) << "once more for a keyboard exit";
    EXPECT_TRUE(rt::exists<fm_display>());
    ASSERT_TRUE(rt::exists<Ctrl_tween>());
    EXPECT_TRUE(rt::first<Ctrl_tween>()->persistent);
}

// The virtual key reaches 75 px to either side, so a touch 100 px away misses it at ratio 1. At
// ratio 2 the larger square reaches 130 px: 100 is now inside and 140 still outside.
TEST(PauseButton, TouchesNearItPauseWhereThePixelRatioIsNotOne) {
    struct Case { double ratio, dx; bool opens; };
    const Case cases[] = {
        {1, 0, true}, {1, 100, false},   // the 150 px virtual key alone
        {2, 0, true}, {2, 100, true}, {2, 140, false},  // and the 260 px square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", " << c.dx << " px left");
        PauseRig rig;
        // Set before the level is entered, so the button is made under this ratio.
        rig.backend.set_device_pixel_ratio(c.ratio);
        ASSERT_TRUE(rig.enter_level());
        const Pause* button = rt::first<Pause>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->guiX, rt::overlay_width() - 100);
        EXPECT_EQ(button->guiY, 100);
        rig.backend.touch_down(1, button->guiX - c.dx, button->guiY);
        // The touch is held for all four steps; opening does not wait for its release.
        rig.frames(4);
        EXPECT_EQ(rt::exists<PauseMenu>(), c.opens);
    }
}

TEST(PauseButton, POpensNothingOnceTheLevelIsOverOrHeld) {
    // The makers are lambdas without captures, which is what lets them convert to plain function
    // pointers in the table.
    struct Case { const char* what; void (*make)(); };
    const Case cases[] = {
        {"level failed", [] { overlays::level_failed.create(0, 0); }},
        {"level complete", [] { overlays::level_complete.create(0, 0); }},
        {"hero's death", [] { rt::create<player_death>(600, 300); }},
        {"goal touched", [] { rt::create<goal>(1000, 600)->activated = 1; }},
        {"dialog", [] { rt::create<question>(0, 0); }},
        {"button fading", [] { overlays::pause_button.event_user_all(k_hide_event); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PauseRig rig;
        ASSERT_TRUE(rig.enter_level());
        // The state is set up in a running level whose button is already there, so it is the state
        // and not a missing button that has to block P.
        c.make();
        rig.tap(key::p);
        // The menu would come one step after the press, so three steps are enough to see that it
        // does not.
        rig.frames(3);
        EXPECT_FALSE(rt::exists<PauseMenu>());
    }
}

TEST(PauseButton, FadesOutOverAHundredStepsAfterTheHideEvent) {
    PauseRig rig;
    ASSERT_TRUE(rig.enter_level());
    const rt::Id button = rt::first<Pause>()->id();
    hide_level_play();
    rig.frames(99);
    ASSERT_TRUE(rt::exists(button));
    // The alpha falls by 0.01 per step from 1, so 99 steps leave 0.01 and the hundredth removes
    // the button.
    EXPECT_NEAR(rt::find(button)->image_alpha, 0.01, 1e-9);
    rig.frames(1);
    EXPECT_FALSE(rt::exists(button));
    // The touch area is registered apart from the picture; left behind, it would go on sending P
    // from an empty corner.
    EXPECT_EQ(rt::input().virtual_key_count(), 0) << "its P key went with it";
}

TEST(PauseButton, ASecondPOpensNoSecondMenu) {
    // The gap is the number of steps from the first press to the second. With 1 the second P falls
    // in the step that makes the menu; with 5 it comes after the freeze in the third step.
    for (int gap : {1, 5}) {  // in the opening step, and while frozen
        SCOPED_TRACE(gap);
        PauseRig rig;
        ASSERT_TRUE(rig.enter_level());
        rig.tap(key::p);
        rig.frames(gap - 1);
        rig.tap(key::p);
        rig.frames(5);
        // Counted with alive(), so that a second menu or toggle put to sleep would be noticed too.
        EXPECT_EQ(rig.alive<PauseMenu>(), 1);
        EXPECT_EQ(rig.alive<Mute>(), 1);
    }
}

TEST(PauseMenu, KeyboardFocusMovesBetweenOptionsAndTheSoundToggle) {
    PauseRig rig;
    ASSERT_TRUE(rig.enter_level("hd_level", "mute=0\n"));
    PauseMenu* m = rig.settled_menu();
    ASSERT_NE(m, nullptr);
    const Mute* toggle = rt::first<Mute>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(m->selected);
    EXPECT_EQ(m->option, 0);

    // Up and Down wrap around the four options. Left and Right both switch between the menu and
    // the toggle, and coming back lands on option 0, not on the row that was left: the table
    // leaves from 1 and returns to 0.
    struct Step { int key; bool menu; int option; bool toggle; };
    const Step steps[] = {
        {key::up, true, 3, false},   {key::down, true, 0, false}, {key::down, true, 1, false},
        {key::left, false, 1, true}, {key::right, true, 0, false}, {key::right, false, 0, true},
    };
    for (const Step& s : steps) {
        rig.tap(s.key);
        EXPECT_EQ(m->selected, s.menu) << s.key;
        // While the toggle has the focus, the menu's option is not compared.
        if (s.menu) {
            EXPECT_EQ(m->option, s.option) << s.key;
        }
        EXPECT_EQ(toggle->selected, s.toggle) << s.key;
    }
    // The last step of the table leaves the focus on the toggle, so this Enter must flip the sound
    // and must not run the menu's resume option.
    rig.tap(key::enter);
    EXPECT_EQ(rig.key(save_key::mute), 1) << "Enter on the toggle";
    EXPECT_EQ(rig.backend.master_gain(), 0);
    EXPECT_TRUE(rt::exists<PauseMenu>());
    EXPECT_TRUE(global::pausa) << "no option ran";
}

TEST(PauseMenu, AfterResumeTheKeysNoLongerWorkTheFlyingToggle) {
    PauseRig rig;
    ASSERT_TRUE(rig.enter_level("hd_level", "mute=0\n"));
    ASSERT_NE(rig.settled_menu(), nullptr);
    rig.tap(key::enter);  // resume
    ASSERT_FALSE(global::pausa);
    // These keys belong to the hero again. Had the toggle still listened, Left would have given it
    // the focus and Space would have muted the game.
    rig.tap(key::left);   // run left
    rig.tap(key::space);  // and jump
    ASSERT_TRUE(rt::exists<Mute>()) << "still flying";
    EXPECT_FALSE(rt::first<Mute>()->selected);
    EXPECT_EQ(rig.key(save_key::mute), 0);
    EXPECT_EQ(rig.backend.master_gain(), 1);
}

// A stored mute of 1 means gain 0 and picture frame 0; a click turns each into its opposite. Both
// toggles must behave alike, so they go through the same checks by way of their common base
// Button.
TEST(SoundToggles, SetTheMasterGainAndKeepMute) {
    struct Case { bool settings; double mute; };
    for (const Case& c : {Case{false, 0}, Case{false, 1}, Case{true, 0}, Case{true, 1}}) {
        SCOPED_TRACE(testing::Message() << (c.settings ? "MuteSettings" : "Mute") << ", mute " << c.mute);
        PauseRig rig;
        const std::string save = "mute=" + rt::number_text(c.mute) + "\n";
        Button* toggle = nullptr;
        if (c.settings) {
            rig.set_save_text("[save1]\n" + save);
            // The settings toggle needs no level, only a room that holds it, while the other one
            // appears together with the pause menu.
            rig.serve_room("rm_settings", test_map("rm_settings", 1200, 720, {{"MuteSettings", 600, 300}}));
            ASSERT_TRUE(rig.start("rm_settings"));
            rig.frames(1);
            toggle = rt::first<MuteSettings>();
        } else {
            ASSERT_TRUE(rig.enter_level("hd_level", save));
            rig.settled_menu();
            toggle = rt::first<Mute>();
        }
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(rig.backend.master_gain(), c.mute == 1 ? 0 : 1);
        EXPECT_EQ(toggle->image_index, c.mute == 1 ? 0 : 1) << "frame 0 sound off";
        rig.click(toggle->x, toggle->y);
        EXPECT_EQ(rig.key(save_key::mute), 1 - c.mute);
        EXPECT_EQ(rig.backend.master_gain(), c.mute == 1 ? 1 : 0);
        // The check above reads the save in use; this one parses the text that was actually
        // stored, so a change that never got written out would fail here.
        EXPECT_EQ(StoredSave(rig.save_text()).read(save_key::mute, -1), 1 - c.mute) << "for the next start";
    }
}

TEST(SoundToggles, SettingsToggleRestsUnderADialog) {
    PauseRig rig;
    rig.set_save_text("[save1]\nmute=0\n");
    rig.serve_room("rm_settings", test_map("rm_settings", 1200, 720, {{"MuteSettings", 600, 300}}));
    ASSERT_TRUE(rig.start("rm_settings"));
    rig.frames(1);
    const MuteSettings* toggle = rt::first<MuteSettings>();
    ASSERT_NE(toggle, nullptr);
    rt::create<question>(0, 0);
    // The toggle sets the gain to 0 or 1. A gain of 0.5 is neither, so any write under the dialog
    // would show, even one that repeated the current state.
    rt::audio().set_master_gain(0.5);
    rig.click(toggle->x, toggle->y);
    EXPECT_EQ(rig.key(save_key::mute), 0);
    EXPECT_EQ(rig.backend.master_gain(), 0.5) << "the gain is left alone";
}

}  // namespace
