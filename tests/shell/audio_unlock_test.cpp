// The audio unlock: the display controller plays unlock_sound once after the
// first release of a mouse button (a touch counts as the left one), a step
// later on desktop and nine on mobile, and turns the sound on as the saved
// "mute" leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/keys.h"
#include "shell/globals.h"
#include "tests/support/game_rig.h"

namespace {

using rt::HeadlessBackend;

struct UnlockRig : GameRig {
    // From the boot room to a quiet room (the title would leave on a press).
    void boot(rt::OsKind os) {
        backend.set_os(os);
        stub_room_file("rm_settings");
        ASSERT_TRUE(start());
        frames(1);
        rt::room_goto("rm_settings");
        frames(2);
        ASSERT_EQ(room(), "rm_settings");
        backend.clear_sound_calls();
    }
    // Steps until unlock_sound plays, at most `limit`: how many it took, or -1.
    int steps_to_unlock(int limit) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (plays("unlock_sound") > 0) return n;
        }
        return -1;
    }
};

struct Press {
    const char* what;
    std::function<void(HeadlessBackend&)> down, up;
};

const Press k_left{"the left button", [](HeadlessBackend& b) { b.mouse_down(0, 300, 300); },
                   [](HeadlessBackend& b) { b.mouse_up(0, 300, 300); }};
const Press k_right{"the right button", [](HeadlessBackend& b) { b.mouse_down(1, 300, 300); },
                    [](HeadlessBackend& b) { b.mouse_up(1, 300, 300); }};
const Press k_touch{"a touch", [](HeadlessBackend& b) { b.touch_down(0, 300, 300); },
                    [](HeadlessBackend& b) { b.touch_up(0, 300, 300); }};
const Press k_key{"a key", [](HeadlessBackend& b) { b.key_down(rt::key::enter); },
                  [](HeadlessBackend& b) { b.key_up(rt::key::enter); }};
const Press k_pad{"a pad button",
                  [](HeadlessBackend& b) {
                      b.pad_connect(0);
                      b.set_pad_button(0, rt::pad_button::face1, true);
                  },
                  [](HeadlessBackend& b) { b.set_pad_button(0, rt::pad_button::face1, false); }};
const Press k_held{"a button held down", [](HeadlessBackend& b) { b.mouse_down(0, 300, 300); },
                   [](HeadlessBackend&) {}};

TEST(AudioUnlock, TheFirstMouseReleaseUnlocksAStepLaterOnDesktopAndNineOnMobile) {
    struct Case { Press press; rt::OsKind os; int steps; int priority; };
    const Case cases[] = {
        {k_left, rt::OsKind::windows, 1, 10},
        {k_right, rt::OsKind::macos, 1, 10},
        {k_touch, rt::OsKind::android, 9, 10},
        {k_left, rt::OsKind::android, 9, 10},
        {k_touch, rt::OsKind::ios, 9, 1},  // iOS plays it at the priority it is given
        {k_key, rt::OsKind::windows, -1, 0},
        {k_pad, rt::OsKind::windows, -1, 0},
        {k_key, rt::OsKind::android, -1, 0},
        {k_held, rt::OsKind::windows, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.what << " on os " << int(c.os));
        UnlockRig rig;
        rig.boot(c.os);
        c.press.down(rig.backend);
        rig.frames(1);
        c.press.up(rig.backend);
        rig.frames(1);  // the step of the release
        EXPECT_EQ(rig.plays("unlock_sound"), 0);
        EXPECT_EQ(rig.steps_to_unlock(30), c.steps);
        if (c.steps < 0) {
            EXPECT_EQ(global::audio_stage, 0) << "still waiting";
            continue;
        }
        int priority = -1;
        rig.plays("unlock_sound", &priority);
        EXPECT_EQ(priority, c.priority);
        EXPECT_DOUBLE_EQ(rt::audio().gain(rt::sound("unlock_sound")), 0.2);
        EXPECT_EQ(global::audio_stage, -1);

        // Once per start of the game.
        rig.backend.clear_sound_calls();
        c.press.down(rig.backend);
        rig.frames(1);
        c.press.up(rig.backend);
        EXPECT_EQ(rig.steps_to_unlock(12), -1);
    }
}

TEST(AudioUnlock, TheSoundComesOnAsTheSavedMuteLeavesIt) {
    struct Case { const char* save; double gain; };
    const Case cases[] = {{"", 1}, {"mute=0\n", 1}, {"mute=1\n", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        UnlockRig rig;
        rig.set_save_text(std::string("[save1]\n") + c.save);
        rig.boot(rt::OsKind::windows);
        rt::audio().set_master_gain(0.5);  // neither on nor off: whatever the unlock sets shows
        k_left.down(rig.backend);
        rig.frames(1);
        k_left.up(rig.backend);
        rig.frames(1);
        ASSERT_EQ(rig.steps_to_unlock(3), 1);
        EXPECT_DOUBLE_EQ(rig.backend.master_gain(), c.gain);
    }
}

}  // namespace
