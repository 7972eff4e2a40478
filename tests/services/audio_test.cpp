// Audio: sounds by name, voice bookkeeping on the headless backend, the voice
// table that decides which sound gives way when voices run out, and gains that
// reach the platform only when they change.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/audio.h"
#include "runtime/headless/headless_backend.h"

namespace {

using Call = rt::HeadlessBackend::SoundCall;

// Plays sounds through the audio module on a headless backend that records each call, then checks
// both the module's answers and the recorded calls. The three definitions here are parsed and
// registered by Rig, and a sound's place in the list becomes its index. Time moves only through
// Rig::steps, so a voice ends after an exact number of steps. Tests that count calls clear the
// record first wherever their own preparation has already made some.
constexpr const char* k_sounds = R"({"sounds":[
  {"name":"sfx_coin","duration":0.5,"wave":"square"},
  {"name":"song_pumbo_ninja","duration":30},
  {"name":"sfx_1up"}]})";

struct Rig {
    // Must stay above audio: members are built in the order of their declaration, and audio is
    // constructed from the backend.
    rt::HeadlessBackend backend;
    rt::Audio audio{backend};
    Rig() {
        auto defs = rt::Audio::parse_sounds(k_sounds);
        EXPECT_TRUE(defs.has_value());
        audio.register_sounds(*defs);
    }
    void steps(int n) {
        // A step lasts a sixtieth of a second, so 30 steps make the 0.5 s of sfx_coin.
        for (int i = 0; i < n; ++i) backend.step_finished(1000.0 / 60);
    }
    // Counts the calls of one kind since the record was last cleared, or since the rig was built.
    int count(Call::Kind kind) const {
        const auto& calls = backend.sound_calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.kind == kind; }));
    }
};

TEST(Audio, SoundsAreFoundByNameAndKeepTheirDefinition) {
    Rig rig;
    EXPECT_EQ(rig.audio.count(), 3);
    EXPECT_EQ(rig.audio.find("sfx_coin"), 0);
    EXPECT_EQ(rig.audio.find("sfx_1up"), 2);
    EXPECT_EQ(rig.audio.find("sfx_missing"), -1);
    ASSERT_NE(rig.backend.registered_sound(0), nullptr);
    EXPECT_DOUBLE_EQ(rig.backend.registered_sound(0)->duration, 0.5);
    // The backend also receives the rest of the definition, such as the wave, which it can be
    // searched for as text.
    EXPECT_NE(rig.backend.registered_sound(0)->definition.find("square"), std::string::npos);
    EXPECT_DOUBLE_EQ(rig.audio.def(2)->duration, 0.5) << "a sound without a duration gets the default";
    // Valid JSON of the wrong shape is refused just like text that is no JSON at all.
    EXPECT_FALSE(rt::Audio::parse_sounds("{\"sounds\":5}").has_value());
    EXPECT_FALSE(rt::Audio::parse_sounds("not json").has_value());
}

TEST(Audio, OneShotEndsAfterItsDurationLoopPlaysUntilStopped) {
    Rig rig;
    int coin = rig.audio.find("sfx_coin");
    int song = rig.audio.find("song_pumbo_ninja");
    int v1 = rig.audio.play(coin, false, 10);
    // Playing a sound that already sounds starts a second voice with its own id and leaves the
    // first alone.
    int v2 = rig.audio.play(coin, false, 10);
    int v3 = rig.audio.play(song, true, 5);
    EXPECT_NE(v1, v2);
    EXPECT_NE(v2, v3);
    // After 29 steps about 483 ms have passed, so the coin still sounds. The next step reaches 500
    // ms and ends it.
    rig.steps(29);
    EXPECT_TRUE(rig.audio.is_playing(coin)) << "0.5 s is 30 steps at 60";
    rig.steps(1);
    EXPECT_FALSE(rig.audio.is_playing(coin));
    // 3600 steps are 60 s, twice the song's own duration.
    rig.steps(60 * 60);
    EXPECT_TRUE(rig.audio.is_playing(song)) << "a loop outlives its duration";
    // The earlier coins have ended, so a new one is needed to show that stopping the song leaves
    // it playing.
    rig.audio.play(coin, false, 10);
    rig.audio.stop(song);
    EXPECT_FALSE(rig.audio.is_playing(song));
    EXPECT_TRUE(rig.audio.is_playing(coin)) << "stopping one sound leaves the others";
    rig.audio.play(song, true, 5);
    rig.audio.stop_all();
    EXPECT_TRUE(rig.backend.voices().empty());
}

// The table full of loops at priority 5, but for the voices listed in `others` (index, priority);
// then one more sound at `priority`: the voice that gives way, or none when it is refused.
TEST(Audio, AFullTableDropsTheLowestPriorityTheOldestAmongEquals) {
    struct Voice { int index, priority; };
    struct Case {
        const char* what;
        // Voices that differ from the usual priority 5. An index must be below k_voice_cap, or the
        // filling loop never applies it.
        std::vector<Voice> others;
        int priority;
        int dropped;  // index into the table, -1: the new sound is refused
    };
    // An equal priority is enough to push a voice out, a lower one is not. In the fourth case
    // voices 4 and 9 share the lowest priority 1, and 4 started earlier, so it goes. In the fifth,
    // voice 0 is the oldest but has priority 6, so the choice falls on voice 1, the oldest of
    // those at 5.
    const Case cases[] = {
        {"equal priorities: the oldest gives way", {}, 5, 0},
        {"below everything playing: refused", {}, 4, -1},
        {"the one lower voice gives way, wherever it is", {{17, 2}}, 3, 17},
        {"the older of two equally low voices", {{9, 1}, {4, 1}, {30, 3}}, 9, 4},
        {"higher voices stay: the oldest of the lowest gives way", {{0, 6}, {20, 7}}, 5, 1},
        {"nothing lower than the new sound", {{3, 8}}, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        const int song = rig.audio.find("song_pumbo_ninja");
        const int coin = rig.audio.find("sfx_coin");
        std::vector<int> table;
        for (int v = 0; v < rt::Audio::k_voice_cap; ++v) {
            int priority = 5;
            for (const Voice& o : c.others)
                if (o.index == v) priority = o.priority;
            // Looping voices never run out by themselves, so the table is still full when the
            // extra sound arrives.
            table.push_back(rig.audio.play(song, true, priority));
            ASSERT_GE(table.back(), 0);
        }
        // Drops the calls made while filling the table, so that the checks below see only what the
        // one extra sound caused.
        rig.backend.clear_sound_calls();

        const int id = rig.audio.play(coin, false, c.priority);
        std::vector<int> playing;
        // The backend lists voices in the order they started, which lets the list be compared
        // directly with the ids in table.
        for (const auto& v : rig.backend.voices()) playing.push_back(v.id);
        if (c.dropped < 0) {
            EXPECT_EQ(id, -1);
            EXPECT_FALSE(rig.audio.is_playing(coin));
            EXPECT_TRUE(rig.backend.sound_calls().empty()) << "nothing started, nothing stopped";
            EXPECT_EQ(playing, table);
            continue;
        }
        EXPECT_GE(id, 0);
        EXPECT_TRUE(rig.audio.is_playing(coin));
        std::vector<int> expected = table;
        expected.erase(expected.begin() + c.dropped);
        // The new voice stands at the end, even when the one that gave way was in the middle, so
        // it counts as the youngest.
        expected.push_back(id);
        EXPECT_EQ(playing, expected);
        EXPECT_EQ(rig.count(Call::Kind::stop), 1);
    }
}

TEST(Audio, VoicesThatEndedFreeTheirPlaceInTheTable) {
    Rig rig;
    const int coin = rig.audio.find("sfx_coin");
    // The coins have priority 10 and the sound to come only 1, so it would be refused if ended
    // voices still held their places.
    for (int v = 0; v < rt::Audio::k_voice_cap; ++v) rig.audio.play(coin, false, 10);
    rig.steps(30);  // 0.5 s: every coin has played out
    rig.backend.clear_sound_calls();
    EXPECT_GE(rig.audio.play(rig.audio.find("sfx_1up"), false, 1), 0) << "a low priority finds a free voice";
    EXPECT_EQ(rig.count(Call::Kind::stop), 0);
    rig.audio.stop(coin);
    EXPECT_EQ(rig.count(Call::Kind::stop), 0) << "the ended coins are no voices any more";
}

TEST(Audio, UnknownSoundsDoNothing) {
    Rig rig;
    EXPECT_EQ(rig.audio.play(-1, false, 0), -1);
    // Three sounds are registered with indices 0 to 2, which makes 3 the first index past the end.
    EXPECT_EQ(rig.audio.play(3, false, 0), -1);
    rig.audio.stop(17);
    rig.audio.set_gain(-4, 0.5);
    EXPECT_FALSE(rig.audio.is_playing(99));
    EXPECT_TRUE(rig.backend.sound_calls().empty());
}

TEST(Audio, GainsReachThePlatformOnlyWhenTheyChange) {
    Rig rig;
    for (int i = 0; i < 100; ++i) rig.audio.set_master_gain(1);  // the default: nothing to send
    EXPECT_EQ(rig.count(Call::Kind::master_gain), 0);
    // Only the first of these calls changes the gain, from 1 to 0. The other 99 repeat the current
    // value and are not passed on.
    for (int i = 0; i < 100; ++i) rig.audio.set_master_gain(0);
    EXPECT_EQ(rig.count(Call::Kind::master_gain), 1);
    EXPECT_EQ(rig.backend.master_gain(), 0);

    int song = rig.audio.find("song_pumbo_ninja");
    rig.audio.play(song, true, 5);
    rig.audio.set_pitch(song, 1.5);
    // Repeats the pitch just set, so the count below stays at one.
    rig.audio.set_pitch(song, 1.5);
    rig.audio.set_gain(song, 0.25);
    EXPECT_EQ(rig.count(Call::Kind::pitch), 1);
    EXPECT_DOUBLE_EQ(rig.backend.sound_pitch(song), 1.5);
    EXPECT_DOUBLE_EQ(rig.backend.sound_gain(song), 0.25);
    EXPECT_DOUBLE_EQ(rig.audio.pitch(song), 1.5);
}

}  // namespace
