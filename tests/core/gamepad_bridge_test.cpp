// The gamepad bridge: which pad the game reads, what a lost pad stops, the pad
// turned into keys in each state of play, and the shop-tutorial notice raised
// at room start.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gamepad_bridge.h"
#include "shell/globals.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "tests/support/game_rig.h"

namespace {

namespace key = rt::key;
namespace button = rt::pad_button;

constexpr int k_arrows[] = {key::left, key::up, key::right, key::down};

enum class Where { outside_play, in_play, held_pause, pause_menu, level_complete };

const char* where_name(Where w) {
    switch (w) {
        case Where::outside_play: return "outside play";
        case Where::in_play: return "in play";
        case Where::held_pause: return "held pause";
        case Where::pause_menu: return "pause menu";
        case Where::level_complete: return "level complete";
    }
    return "";
}

// A room holding one bridge and what `where` needs: no hero (a menu), or a
// hero on the ground with the pause flag or an overlay as the state asks.
struct PadRig : GameRig {
    explicit PadRig(Where where = Where::outside_play, const std::string& save = "") {
        std::vector<Placed> objects{{"gamepad_bridge", 0, 0}};
        std::string room = "rm_settings";
        if (where != Where::outside_play) {
            room = "hd_level";
            objects.push_back({"solid", 0, 640, 1200, 80});
            objects.push_back({"player", 200, 640});
        }
        if (where == Where::pause_menu) objects.push_back({"PauseMenu", 0, 0});
        if (where == Where::level_complete) objects.push_back({"level_complete", 0, 0});
        if (!save.empty()) set_save_text("[save1]\n" + save);
        serve_room(room, test_map(room, 1200, 720, objects));
        EXPECT_TRUE(start(room));
        if (where == Where::held_pause) global::pausa = true;
    }

    // Pads discovered, in this order, and seen by the bridge.
    void connect(std::initializer_list<int> pads) {
        for (int p : pads) backend.pad_connect(p);
        frames(1);
    }
    // A button goes down (or up) and the bridge's keys take effect: one step to
    // read the pad, one for the simulated keys.
    void button(int pad, int b, bool held) {
        backend.set_pad_button(pad, b, held);
        frames(2);
    }
    const rt::Input& in() const { return rt::input(); }
    // The arrow keys held now.
    std::vector<int> arrows_held() const {
        std::vector<int> held;
        for (int k : k_arrows)
            if (rt::input().key_held(k)) held.push_back(k);
        return held;
    }
};

// ---- The pad in use ----

TEST(GamepadBridge, LowestPadWithAButtonHeldIsTheOneInUse) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> held;  // pad, button
        int expected;
    };
    const Case cases[] = {
        {"pads 0 and 2", {{2, button::face1}, {0, button::dpad_right}}, 0},
        {"pad 2 only", {{2, button::face1}}, 2},
        {"pads 3 and 1, the last button of the layout", {{3, button::face1}, {1, button::dpad_right}}, 1},
        {"nothing held: the last discovery stands", {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadRig rig;
        rig.connect({0, 1, 2, 3});
        ASSERT_EQ(global::pad, 3);
        ASSERT_TRUE(global::gamepad);
        for (auto [pad, b] : c.held) rig.backend.set_pad_button(pad, b, true);
        rig.frames(1);
        EXPECT_EQ(global::pad, c.expected);
        for (auto [pad, b] : c.held) rig.backend.set_pad_button(pad, b, false);
        rig.frames(3);
        EXPECT_EQ(global::pad, c.expected) << "kept after the release";
    }
}

TEST(GamepadBridge, ALostPadStopsTheKeysUntilTheNextDiscovery) {
    PadRig rig;
    rig.connect({0, 1});
    rig.button(1, button::face1, true);
    ASSERT_EQ(global::pad, 1);
    ASSERT_TRUE(rig.in().key_held(key::space));

    // Pad 0 goes; pad 1 stays connected, but nothing is simulated any more.
    rig.backend.pad_disconnect(0);
    rig.frames(1);
    EXPECT_FALSE(global::gamepad);
    rig.frames(1);
    EXPECT_FALSE(rig.in().key_held(key::space)) << "the keys a lost pad held come up with it";

    rig.button(1, button::face1, false);
    rig.button(1, button::dpad_right, true);
    EXPECT_EQ(global::pad, 1) << "a held button still points pad at its pad";
    EXPECT_FALSE(global::gamepad);
    EXPECT_FALSE(rig.in().key_pressed(key::right));
    EXPECT_TRUE(rig.arrows_held().empty());
    rig.button(1, button::dpad_right, false);

    // A new discovery brings the keys back.
    rig.connect({0});
    EXPECT_TRUE(global::gamepad);
    EXPECT_EQ(global::pad, 0);
    rig.button(0, button::dpad_right, true);
    EXPECT_TRUE(rig.in().key_pressed(key::right));
}

// ---- Pad to keys ----

TEST(GamepadBridge, ButtonsPressKeysOnlyWhereTheHeroIsNotInControl) {
    struct Case { Where where; bool arrows, space, z; };
    const Case cases[] = {
        {Where::outside_play, true, true, true},
        {Where::pause_menu, true, true, true},
        {Where::level_complete, true, true, true},
        {Where::in_play, false, false, false},
        // A dialog over a level: Space (to its Accept) and nothing else.
        {Where::held_pause, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(where_name(c.where));
        struct Press { int button, key; bool expected; };
        const Press presses[] = {
            {button::dpad_right, key::right, c.arrows}, {button::dpad_left, key::left, c.arrows},
            {button::dpad_up, key::up, c.arrows},       {button::dpad_down, key::down, c.arrows},
            {button::face1, key::space, c.space},       {button::face3, key::z, c.z},
            {button::face2, key::z, c.z},
        };
        for (const Press& p : presses) {
            SCOPED_TRACE(p.button);
            PadRig rig(c.where);
            rig.connect({0});
            rig.button(0, p.button, true);
            EXPECT_EQ(rig.in().key_pressed(p.key), p.expected);
            rig.button(0, p.button, false);
        }
        PadRig rig(c.where);
        rig.connect({0});
        rig.button(0, button::face4, true);
        EXPECT_TRUE(rig.in().keys_pressed().empty()) << "face button 4 maps to nothing";
    }
}

TEST(GamepadBridge, StickThresholds) {
    struct Case { Where where; int axis; double value; std::optional<int> key; };
    const Case cases[] = {
        {Where::outside_play, 0, 0.29, std::nullopt},
        {Where::outside_play, 0, 0.3, key::right},
        {Where::outside_play, 0, -0.29, std::nullopt},
        {Where::outside_play, 0, -0.3, key::left},
        {Where::outside_play, 1, 0.59, std::nullopt},
        {Where::outside_play, 1, 0.6, key::down},
        {Where::outside_play, 1, -0.59, std::nullopt},
        {Where::outside_play, 1, -0.6, key::up},
        {Where::held_pause, 0, 0.5, std::nullopt},
        {Where::held_pause, 0, 0.6, key::right},
        {Where::held_pause, 0, -0.6, key::left},
        {Where::held_pause, 1, 1.0, std::nullopt},  // the vertical axis is not read
        {Where::in_play, 0, 1.0, std::nullopt},
        {Where::in_play, 1, 1.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(where_name(c.where)) + " axis " + std::to_string(c.axis) + " at " +
                     std::to_string(c.value));
        PadRig rig(c.where);
        rig.connect({0});
        rig.backend.set_pad_axis(0, c.axis, c.value);
        rig.frames(2);
        EXPECT_EQ(rig.arrows_held(), c.key ? std::vector<int>{*c.key} : std::vector<int>{});
    }
}

TEST(GamepadBridge, TheStickIsReadOnPadZeroWhicheverPadIsInUse) {
    PadRig rig;
    rig.connect({0, 1});
    ASSERT_EQ(global::pad, 1);
    rig.backend.set_pad_axis(1, 0, 1.0);
    rig.frames(2);
    EXPECT_TRUE(rig.arrows_held().empty());
    rig.backend.set_pad_axis(0, 0, 1.0);
    rig.frames(2);
    EXPECT_EQ(rig.arrows_held(), std::vector<int>{key::right});
}

TEST(GamepadBridge, StartAndSelectPressPInEveryState) {
    for (Where where : {Where::outside_play, Where::in_play, Where::held_pause}) {
        for (int b : {button::start, button::select}) {
            SCOPED_TRACE(std::string(where_name(where)) + (b == button::start ? ", start" : ", select"));
            PadRig rig(where);
            rig.connect({0});
            rig.button(0, b, true);
            EXPECT_TRUE(rig.in().key_pressed(key::p));
            rig.frames(5);
            EXPECT_TRUE(rig.in().key_held(key::p));
            rig.button(0, b, false);
            EXPECT_TRUE(rig.in().key_released(key::p));
            EXPECT_FALSE(rig.in().key_held(key::p));
        }
    }
}

// While the stick rests a d-pad push is one fresh press that is not held into
// the next step; a deflected stick holds its arrow and is pressed once.
TEST(GamepadBridge, ADpadPushIsOneFreshPressAndTheStickHoldsItsArrow) {
    PadRig rig;
    rig.connect({0});
    rig.button(0, button::dpad_right, true);
    EXPECT_TRUE(rig.in().key_pressed(key::right));
    EXPECT_FALSE(rig.in().key_held(key::right));
    rig.frames(1);
    EXPECT_FALSE(rig.in().key_pressed(key::right)) << "the d-pad is still down";
    EXPECT_FALSE(rig.in().key_held(key::right));
    rig.button(0, button::dpad_right, false);

    rig.backend.set_pad_axis(0, 0, 0.8);
    rig.frames(2);
    EXPECT_TRUE(rig.in().key_pressed(key::right));
    for (int step = 0; step < 5; ++step) {
        rig.frames(1);
        EXPECT_FALSE(rig.in().key_pressed(key::right));
        EXPECT_TRUE(rig.in().key_held(key::right));
    }
    rig.backend.set_pad_axis(0, 0, 0);
    rig.frames(2);
    EXPECT_TRUE(rig.in().key_released(key::right));

    // A keyboard arrow held down outside play comes up at the bridge's next step.
    rig.backend.key_down(key::up);
    rig.frames(1);
    EXPECT_TRUE(rig.in().key_held(key::up));
    rig.frames(1);
    EXPECT_FALSE(rig.in().key_held(key::up));

    // Face buttons hold their key from press to release.
    rig.button(0, button::face1, true);
    rig.frames(5);
    EXPECT_TRUE(rig.in().key_held(key::space));
    rig.button(0, button::face1, false);
    EXPECT_TRUE(rig.in().key_released(key::space));
}

// ---- Shop-tutorial notice ----

TEST(GamepadBridge, ShopTutorialNoticeAtRoomStart) {
    struct Case { const char* save; std::optional<int> first_text; };
    const Case cases[] = {
        {"", std::nullopt},
        {"6=0\n", std::nullopt},
        {"6=1\n", 126},
        {"6=1\nshop tutorial=0\n", 126},
        {"6=1\nshop tutorial=1\n", 129},
        {"6=3\nshop tutorial=2\n", 132},
        {"6=1\nshop tutorial=3\n", std::nullopt},
        {"6=0\nshop tutorial=1\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        PadRig rig(Where::outside_play, c.save);
        if (!c.first_text) {
            EXPECT_EQ(rt::count<question>(), 0);
            continue;
        }
        ASSERT_EQ(rt::count<question>(), 1);
        const question* q = rt::first<question>();
        EXPECT_TRUE(q->reward);
        EXPECT_EQ(q->title, *localization(125));
        EXPECT_EQ(q->text, *localization(*c.first_text));
        EXPECT_EQ(q->text2, *localization(*c.first_text + 1));
        EXPECT_EQ(q->text3, *localization(*c.first_text + 2));
        EXPECT_EQ(q->text4, "");
    }
}

TEST(GamepadBridge, NoNoticeInTheStartUpRoom) {
    GameRig rig;
    rig.set_save_text("[save1]\n6=1\n");
    rig.serve_room("rom_init", test_map("rom_init", 1200, 720, {{"gamepad_bridge", 0, 0}}));
    rig.stub_room_file("menu");
    ASSERT_TRUE(rig.start("rom_init"));
    EXPECT_EQ(rt::count<question>(), 0);
    rig.frames(1);
    EXPECT_EQ(rig.room(), "menu");
    EXPECT_EQ(rt::count<question>(), 0);
}

// A player with only a pad closes the notice raised over a level: face button 1
// reaches the notice's Accept as Space.
TEST(GamepadBridge, PadAloneClosesTheNoticeOverALevel) {
    PadRig rig(Where::in_play, "6=1\n");
    rig.connect({0});
    ASSERT_EQ(rt::count<question>(), 1);
    rig.frames(30);
    ASSERT_EQ(bridge_state(), BridgeState::held_pause);
    rig.button(0, button::face1, true);
    rig.button(0, button::face1, false);
    rig.frames(180);
    EXPECT_EQ(rt::count<question>(), 0);
    EXPECT_FALSE(global::pausa);
    EXPECT_EQ(bridge_state(), BridgeState::in_play);
}

}  // namespace
