// The answers to the portal's breaks, delivered by the fake portal through the
// runtime as real ones arrive: rewards, notices, the revive's save keys, and the
// sound and instances that every answer brings back, also after a time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control.h"
#include "core/solid.h"
#include "overlays/advertising_callbacks.h"
#include "overlays/double_coins.h"
#include "shell/globals.h"
#include "shell/portal_calls.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "tests/support/game_rig.h"

namespace {

// This number is registered for the name only when a rig uses the room of its own; the real level
// names are already in the room table.
constexpr int k_room = 90;
constexpr const char* k_room_name = "ads_room";
// The fallback of key(): a missing key reads as -1, so a test can tell a key that was not written
// from one that holds 0.
constexpr double k_unset = -1;

// One room of the game (or a room of its own) served from a map of placed
// instances, the save given first, and the game's answers connected.
struct AdsRig : GameRig {
    // The order matters: the save text and the room must be in place before start() enters the
    // room, and the callbacks are connected before a test can ask for a break.
    explicit AdsRig(const std::string& save = "", const char* room = k_room_name,
                    const std::vector<Placed>& objects = {}) {
        // With an empty argument no save text is set at all, rather than a [save1] section without
        // keys.
        if (!save.empty()) set_save_text("[save1]\n" + save);
        if (std::string(room) == k_room_name) rt::room_add(k_room, k_room_name);
        serve_room(room, test_map(room, 1200, 720, objects));
        connect_advertising_callbacks();
        EXPECT_TRUE(start(room));
    }
    double key(std::string_view k) { return save().read(k, k_unset); }
    // The pointers belong to the running room, so a caller uses them at once and collects them
    // again after further frames.
    std::vector<question*> notices() {
        std::vector<question*> out;
        rt::each<question>([&](question& q) { out.push_back(&q); });
        return out;
    }
    // Counts the plays of one sound since the calls were last cleared. The priority is that of the
    // last matching play and keeps the caller's value when there is none.
    int plays(std::string_view sound, int* priority) {
        int n = 0;
        for (const auto& c : backend.sound_calls())
            if (c.kind == rt::HeadlessBackend::SoundCall::Kind::play && c.sound == rt::sound(sound)) {
                ++n;
                *priority = c.priority;
            }
        return n;
    }
};

// The reward notice differs between the videos only in its third line. Its playersprite flag is
// false, the opposite of the try-again notice.
void expect_thanks(const question& q, const std::string& last_line) {
    EXPECT_TRUE(q.reward);
    EXPECT_EQ(q.title, "Rewarded Video");
    EXPECT_EQ(q.text, "Thanks for watching");
    EXPECT_EQ(q.text2, "the video, you have");
    EXPECT_EQ(q.text3, last_line);
    EXPECT_EQ(q.text4, "");
    EXPECT_FALSE(q.playersprite);
}

void expect_try_again(const question& q) {
    EXPECT_TRUE(q.reward);
    EXPECT_EQ(q.title, "Rewarded Video");
    EXPECT_EQ(q.text, "You must watch the full");
    EXPECT_EQ(q.text2, "video to receive your");
    EXPECT_EQ(q.text3, "reward, try again :)");
    EXPECT_EQ(q.text4, "");
    EXPECT_TRUE(q.playersprite) << "the fallen hero";
}

// An answer whose text is not one the callbacks act on must still undo the silence and wake the
// instances, but must pay nothing, open no notice and start no room change.
TEST(AdvertisingCallbacks, AnotherKindOnlyRestoresGainAndInstances) {
    struct Case { rt::PortalOp op; void (*ask)(); double mute, gain_after; };
    const Case cases[] = {
        {rt::PortalOp::rewarded_break_coins, rewarded_break_coins, 0, 1},
        {rt::PortalOp::rewarded_break_coins, rewarded_break_coins, 1, 0},
        {rt::PortalOp::rewarded_break_double_coins, rewarded_break_double_coins, 0, 1},
        {rt::PortalOp::rewarded_break_revive, rewarded_break_revive, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << int(c.op) << ", mute " << c.mute);
        AdsRig rig("mute=" + rt::number_text(c.mute) + "\nmoney=40\nlives=1\n", k_room_name,
                   {{"solid", 100, 100}, {"solid", 300, 100}});
        solid* frozen = rt::first<solid>();
        ASSERT_NE(frozen, nullptr);
        // The id is taken while the solid is active, because rt::exists does not find it once it
        // is deactivated, as the ASSERT below confirms.
        const rt::Id id = frozen->id();
        rt::deactivate(*frozen);
        // The gain starts at the opposite of the expected value, so the check cannot pass by
        // standing still: with mute 0 it goes from 0 to 1, with mute 1 from 1 to 0.
        rt::audio().set_master_gain(1 - c.gain_after);
        ASSERT_FALSE(rt::exists(id));

        // Without this the backend would answer by itself; now the request stays pending until the
        // answer queued below.
        rig.backend.set_portal_behaviour({.answer = false});
        c.ask();
        rig.backend.queue_portal_answer({c.op, true, "SomethingElse"});
        rig.frames(1);

        EXPECT_EQ(rt::portal().pending(), 0) << "answered";
        EXPECT_EQ(rig.backend.master_gain(), c.gain_after);
        EXPECT_TRUE(rt::exists(id)) << "woken again";
        EXPECT_TRUE(rig.notices().empty());
        EXPECT_FALSE(rt::exists<Transition>());
        EXPECT_EQ(rig.key(save_key::money), 40);
        EXPECT_EQ(rig.key(save_key::lives), 1);
        EXPECT_EQ(rig.key(save_key::revive), k_unset);
    }
}

// Each round pays 250, so 40 becomes 290 and then 540. The second video is asked for while the
// first notice is still there, and both must be found at the end.
TEST(AdvertisingCallbacks, CoinsVideoWatchedTwiceGivesFiveHundredAndTwoThanks) {
    AdsRig rig("money=40\n");
    for (int i = 0; i < 2; ++i) {
        rewarded_break_coins();
        rt::audio().set_master_gain(0);  // as the offer's Yes leaves it
        rig.frames(1);
        EXPECT_EQ(rig.backend.master_gain(), 1);
    }
    EXPECT_EQ(rig.key(save_key::money), 540);
    std::vector<question*> shown = rig.notices();
    ASSERT_EQ(shown.size(), 2u);
    for (question* q : shown) expect_thanks(*q, "received 250 coins :)");
}

// The three rewarded breaks share one outcome when the video is not watched to its end: the same
// notice, with money, lives and room left as they were.
TEST(AdvertisingCallbacks, UnwatchedVideoShowsTryAgainAndPaysNothing) {
    struct Case { void (*ask)(); };
    for (Case c : {Case{rewarded_break_coins}, Case{rewarded_break_double_coins}, Case{rewarded_break_revive}}) {
        AdsRig rig("money=40\nlives=1\n");
        rig.backend.set_portal_behaviour({.watched = false});
        c.ask();
        rig.frames(1);
        std::vector<question*> shown = rig.notices();
        ASSERT_EQ(shown.size(), 1u);
        expect_try_again(*shown[0]);
        EXPECT_EQ(rig.key(save_key::money), 40);
        EXPECT_EQ(rig.key(save_key::lives), 1);
        EXPECT_FALSE(rt::exists<Transition>());
    }
}

// The revive adds a life and restarts the level; the score and coins are kept under a world's keys
// only when the run is classic (easy 0) and the room belongs to a world.
TEST(AdvertisingCallbacks, ReviveWritesLivesAndWorldKeysOnlyInAClassicWorldLevel) {
    struct Case { const char* room; double easy; int world; };  // world 0: no world keys
    const Case cases[] = {
        {"hd_tutorial3", 0, 0},  // a tutorial has no world, even in a classic run
        {"hd_level7", 1, 0},     // free play keeps no run
        {"hd_level7", 0, 2},     // levels 6-10 are world 2
        {"hd_level30", 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + std::string(" easy ") + rt::number_text(c.easy));
        AdsRig rig("easy=" + rt::number_text(c.easy) + "\nlives=1\n", c.room, {{"control", 0, 0}});
        ASSERT_TRUE(rt::exists<control>());
        rig.frames(1);
        // Set after the first frame, so that the controller's own start cannot overwrite them.
        rt::score() = 1234;
        global::coins = 17;
        rt::lives() = 0;  // what the death left
        rig.backend.clear_sound_calls();

        rewarded_break_revive();
        rig.frames(1);

        // The counter gets the value as it was before the new life is added: the save goes from 1
        // to 2 while the counter goes from 0 to 1.
        EXPECT_EQ(rt::lives(), 1) << "the game-wide counter takes the saved lives";
        EXPECT_EQ(rig.key(save_key::lives), 2);
        EXPECT_EQ(rig.key(save_key::revive), 1);
        // The key of the once-in-two rule belongs to the revive button, not to a watched video, so
        // it must stay missing here.
        EXPECT_EQ(rig.key(save_key::previous_revive), k_unset);
        for (int w = 1; w <= k_world_count; ++w) {
            EXPECT_EQ(rig.key(world_score_key(w)), w == c.world ? 1234 : k_unset) << "world " << w;
            EXPECT_EQ(rig.key(world_coins_key(w)), w == c.world ? 17 : k_unset) << "world " << w;
        }
        if (c.world == 0) {
            // Searching the raw text also catches world keys that the loop above does not name,
            // such as a highscore or the last world.
            EXPECT_EQ(rig.runtime->ini().text_of("gamedata.ini").find("world"), std::string::npos);
        }
        Transition* t = rt::first<Transition>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->rm, rt::room()) << "the level restarts";
        int priority = 0;
        EXPECT_EQ(rig.plays("sfx_1up", &priority), 1);
        EXPECT_EQ(priority, 10);
        EXPECT_TRUE(rig.notices().empty());

        // Long enough for the room change to finish. The room's name is the same before and after,
        // so the vanished Transition is what shows the new entry.
        rig.frames(25);
        EXPECT_EQ(rig.room(), c.room);
        EXPECT_FALSE(rt::exists<Transition>()) << "the room was entered again";
    }
}

// With 37 as the amount, money goes from 100 to 137 and the level's coins from 37 to 74. The
// amount then drops to 1, so it no longer holds the sum that was paid.
TEST(AdvertisingCallbacks, DoubleCoinsPaysTheAmountAndDoublesTheLevelsCoinsOnce) {
    AdsRig rig("money=100\n");
    double_coins* button = rt::create<double_coins>(600, 400);
    ASSERT_NE(button, nullptr);
    global::coins = 37;
    button->amount = 37;  // the level's coins at the press

    rewarded_break_double_coins();
    rig.frames(1);

    EXPECT_EQ(rig.key(save_key::money), 137);
    EXPECT_EQ(global::coins, 74);
    EXPECT_EQ(rt::first<double_coins>()->amount, 1) << "paid";
    std::vector<question*> shown = rig.notices();
    ASSERT_EQ(shown.size(), 1u);
    expect_thanks(*shown[0], "received 37 coins :)");
}

// With no answer at all, the time-out must lead to the same callback: a commercial break just
// ends, a coins video counts as not watched.
TEST(AdvertisingCallbacks, UnansweredBreakEndsInItsCallbackAfterTheTimeOut) {
    struct Case { void (*ask)(); bool try_again; };
    for (Case c : {Case{commercial_break, false}, Case{rewarded_break_coins, true}}) {
        SCOPED_TRACE(c.try_again ? "coins video" : "commercial break");
        AdsRig rig("money=40\n", k_room_name, {{"solid", 100, 100}});
        solid* frozen = rt::first<solid>();
        const rt::Id id = frozen->id();
        rig.backend.set_portal_behaviour({.answer = false});
        c.ask();
        rt::audio().set_master_gain(0);
        rt::deactivate(*frozen);

        // Turns the time-out into steps: 1000 ms at 50 steps a second would be 1000 / 20 = 50. The
        // checks stand two steps before and two after this, which leaves room for rounding.
        const int frames = static_cast<int>(rt::portal().timeout_ms() / (1000.0 / rt::room_speed()));
        rig.frames(frames - 2);
        EXPECT_EQ(rt::portal().pending(), 1) << "still waiting just before the time-out";
        EXPECT_EQ(rig.backend.master_gain(), 0);
        rig.frames(4);
        EXPECT_EQ(rt::portal().pending(), 0);
        EXPECT_EQ(rig.backend.master_gain(), 1);
        EXPECT_TRUE(rt::exists(id));
        EXPECT_EQ(rig.notices().size(), c.try_again ? 1u : 0u);
        if (c.try_again) expect_try_again(*rig.notices()[0]);
        EXPECT_EQ(rig.key(save_key::money), 40);
    }
}

}  // namespace
