// The synthesiser: the game's own sound file renders completely and
// repeatably, pitch and loop timing come out as written, bad data is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/synth.h"
#include "tests/support/read_file.h"

namespace {

// Feeds JSON sound definitions to the synthesiser at 44.1 kHz and measures the samples that come
// back. Definitions come from the shipped sound file, from the one-voice helper tone(), or from
// raw strings written in a test. Two routes are exercised: rt::synthesise renders in one call,
// while rt::SynthJob renders in bounded slices and hands its buffer over once at the end. The
// one-call result is the reference, and the sliced one has to match it bit for bit. Lengths,
// pitches and silences are checked against times worked out from the definition.
constexpr int k_rate = 44100;
// Tolerance for stated durations: a sixtieth of a second, which is 735 samples at 44100 Hz.
constexpr double k_frame = 1.0 / 60.0;

using test::read_file;

nlohmann::json game_sounds() {
    // The last argument turns parse exceptions off, so a malformed file yields a discarded value
    // that the next line reports. The check is an EXPECT because gtest's ASSERT macros can't be
    // used in a function that returns a value.
    auto doc = nlohmann::json::parse(read_file(BRIXO_SOURCE_DIR "/assets/sounds/sounds.json"), nullptr, false);
    EXPECT_FALSE(doc.is_discarded());
    return doc;
}

// Upward zero crossings per second: the pitch of a plain periodic tone.
double crossings_per_second(const std::vector<float>& s, size_t from, size_t to) {
    // Starts at from + 1 because each step compares a sample with the one before it. The window
    // must not be empty, since its length is the divisor below.
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    // One crossing more or less shifts the result by k_rate / window: 1 Hz over a whole second,
    // but 10 Hz over a tenth of one. The tolerances used by callers grow accordingly.
    return n * static_cast<double>(k_rate) / static_cast<double>(to - from);
}

// The extra fields are pasted inside the voice object straight after its volume, so they must be
// empty or begin with a comma. With nothing added, the voice is one second of 440 Hz sine at a
// flat level, without attack, decay or release.
std::string tone(const std::string& fields) {
    return R"({"voices":[{"wave":"sine","freq":440,"length":1,"attack":0,"decay":0,"sustain":1,"release":0,"volume":0.5)" +
           fields + "}]}";
}

TEST(GameSounds, EveryNameTheGameUsesIsDefined) {
    std::set<std::string> names;
    // The document needs a name of its own: looping directly over game_sounds()["sounds"] would
    // walk a reference into a temporary that is already destroyed.
    const auto doc = game_sounds();
    for (const auto& s : doc["sounds"]) names.insert(s["name"].get<std::string>());
    for (const char* name :
         {"unlock_sound", "menu_loop", "song_pumbo_ninja", "sfx_jump", "sfx_doublejump", "sfx_damage", "sfx_spring",
          "sfx_coin", "sfx_1up", "sfx_death", "sfx_powerup", "sfx_shoot", "sfx_break", "sfx_bump", "sfx_stomp",
          "sfx_star", "sfx_goal", "sfx_button", "sfx_button2", "sfx_click", "sfx_select", "sfx_unlock", "sfx_buy",
          "sfx_laser", "sfx_explosion", "sfx_fire", "sfx_kill", "sfx_checkpoint", "sfx_confetti", "sfx_hit",
          "sfx_charged"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST(GameSounds, EachRendersFiniteAudioOfItsStatedDuration) {
    const auto doc = game_sounds();
    for (const auto& entry : doc["sounds"]) {
        const std::string name = entry["name"].get<std::string>();
        SCOPED_TRACE(name);
        // The whole entry is passed on, with its name and duration still in it, so the synthesiser
        // has to accept those extra keys.
        auto samples = rt::synthesise(entry.dump(), k_rate);
        ASSERT_TRUE(samples);
        const double duration = entry["duration"].get<double>();
        EXPECT_NEAR(static_cast<double>(samples->size()) / k_rate, duration, k_frame);
        float peak = 0;
        for (float s : *samples) {
            ASSERT_TRUE(std::isfinite(s));
            // Exactly 1 is allowed, because a clamped sample sits on the limit.
            ASSERT_LE(std::abs(s), 1.0f);
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.05f) << "too quiet to hear";
    }
}

TEST(GameSounds, RenderingIsRepeatable) {
    // Copies the array out of the temporary document, which ends with this statement.
    auto sounds = game_sounds()["sounds"];
    for (const char* name : {"song_pumbo_ninja", "sfx_explosion", "sfx_coin"}) {
        SCOPED_TRACE(name);
        std::string def;
        for (const auto& s : sounds)
            if (s["name"] == name) def = s.dump();
        auto a = rt::synthesise(def, k_rate);
        auto other = rt::synthesise(tone(""), k_rate);  // no state carries over between calls
        auto b = rt::synthesise(def, k_rate);
        ASSERT_TRUE(a && b && other);
        // Compares sample by sample without a tolerance, so noise has to come out identical on
        // each run too.
        EXPECT_TRUE(*a == *b);
    }
}

// Renders a definition through a job in slices of `slice` units, checking the job's own accounting.
std::vector<float> render_in_slices(const std::string& def, size_t slice) {
    auto job = rt::SynthJob::start(def, k_rate);
    EXPECT_TRUE(job);
    // EXPECT doesn't stop the function, so a refused job has to return here before it is
    // dereferenced.
    if (!job) return {};
    const size_t total = job->work_total();
    size_t calls = 0;
    // render() returns true once the job is finished, so the body runs only after calls that left
    // work over. The last slice may be shorter than the others and is covered by the check against
    // the total below.
    while (!job->render(slice)) {
        // With slices of 16, the third unfinished call must leave work_done() at exactly 48.
        EXPECT_EQ(job->work_done(), ++calls * slice) << "a slice does all the work it is given until the end";
        EXPECT_TRUE(job->take().empty()) << "nothing is handed over before the end";
        // Each call should do at least one unit, so more calls than units means a job that makes
        // no progress. Breaking out turns an endless loop into a failed test.
        if (calls > total) break;
    }
    EXPECT_EQ(job->work_done(), total);
    EXPECT_TRUE(job->done());
    // Read before take() gives the buffer away, so the size check doesn't depend on what the job
    // reports afterwards.
    const size_t count = job->sample_count();
    auto out = job->take();
    EXPECT_EQ(out.size(), count);
    EXPECT_TRUE(job->take().empty()) << "handed over once";
    return out;
}

// Stricter than comparing floats: 0.0 and -0.0 differ here, and a NaN equals itself if its bits
// match. The sizes are compared first so that memcmp never reads past the shorter buffer.
bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Slices that end inside notes, on control-rate steps, across a loop's wrap and in the clamp pass.
TEST(GameSounds, SlicedSynthesisGivesTheSameSamplesBitForBit) {
    const auto doc = game_sounds();
    for (const auto& entry : doc["sounds"]) {
        const std::string name = entry["name"].get<std::string>();
        const std::string def = entry.dump();
        auto whole = rt::synthesise(def, k_rate);
        ASSERT_TRUE(whole) << name;
        const bool music = entry.contains("music");
        // 977 is 61 * 16 + 1, so its slice ends drift by one unit against any 16-unit grid and
        // land at different places within it. 44100 covers slices larger than many short effects
        // need.
        for (size_t slice : {size_t(1), size_t(16), size_t(977), size_t(44100)}) {
            if (music && slice == 1) continue;  // millions of calls prove nothing the 16s do not
            SCOPED_TRACE(name + " in slices of " + std::to_string(slice));
            EXPECT_TRUE(same_bits(render_in_slices(def, slice), *whole));
        }
    }
}

TEST(Synth, SlicedSynthesisOfWrappingTailsAndHeldNotes) {
    struct Case { const char* what; std::string def; };
    // At 120 bpm with 4 steps a beat, a step lasts 0.125 s and the 8-step pattern one second. Its
    // last C5 starts at 0.875 s, so a 0.3 s release has to cross the loop's end. In the second
    // definition two voices at volume 0.9 sound together and can sum past 1, which gives the clamp
    // pass something to do.
    const Case cases[] = {
        {"release tail wrapping to the loop's start", R"({"music":{"tempo":120,"steps_per_beat":4,
            "instruments":{"a":{"wave":"saw","release":0.3,"slide":-5,"slide_time":0.05,"lowpass":2000}},
            "patterns":{"p":". . . C5 - . . C5"},"tracks":[{"instrument":"a","sequence":["p"]}]}})"},
        {"noise, arpeggio and vibrato voices overlapping", R"({"voices":[
            {"wave":"noise","freq":3000,"length":0.3,"release":0.2,"volume":0.9},
            {"wave":"square","freq":330,"start":0.1,"length":0.2,"arp":[0,4,7],"arp_rate":30,"vibrato":[0.3,6],"volume":0.9}]})"},
    };
    for (const Case& c : cases) {
        auto whole = rt::synthesise(c.def, k_rate);
        ASSERT_TRUE(whole) << c.what;
        for (size_t slice : {size_t(1), size_t(15), size_t(4096)})
            EXPECT_TRUE(same_bits(render_in_slices(c.def, slice), *whole)) << c.what << ", slices of " << slice;
    }
}

TEST(Synth, NoteNames) {
    struct Case { const char* note; double hz; };
    // Equal temperament around A4 = 440 Hz: C4 lies 9 semitones below, 440 * 2^(-9/12) = 261.626.
    // At C0 a semitone is still almost 1 Hz wide, so 0.01 Hz separates neighbouring notes over the
    // whole table.
    for (Case c : {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.626}, Case{"C#5", 554.365},
                   Case{"Bb3", 233.082}, Case{"G#4", 415.305}, Case{"C0", 16.352}}) {
        auto hz = rt::note_frequency(c.note);
        ASSERT_TRUE(hz) << c.note;
        EXPECT_NEAR(*hz, c.hz, 0.01) << c.note;
    }
    // Each string breaks one rule: no octave, a letter outside A to G, lower case, a two-digit
    // octave, or a trailing space. The lone hyphen belongs to pattern syntax and is not a note.
    for (const char* bad : {"", "A", "H4", "a4", "C#", "C10", "x", "-", "C4 "}) EXPECT_FALSE(rt::note_frequency(bad)) << bad;
}

TEST(Synth, PitchFollowsFrequencySlideAndArpeggio) {
    auto plain = rt::synthesise(tone(""), k_rate);
    ASSERT_TRUE(plain);
    EXPECT_NEAR(crossings_per_second(*plain, 0, plain->size()), 440, 3);

    // An octave up over the whole second: the last tenth sounds near 880 Hz.
    auto slide = rt::synthesise(tone(R"(,"slide":12)"), k_rate);
    ASSERT_TRUE(slide);
    // The glide is 12 semitones a second, so the first tenth is centred on 0.05 s and 0.05 octave
    // up, about 455 Hz. The last tenth is centred on 0.95 s, about 850 Hz.
    EXPECT_NEAR(crossings_per_second(*slide, 0, k_rate / 10), 440 * std::exp2(0.05), 25);
    EXPECT_NEAR(crossings_per_second(*slide, k_rate * 9 / 10, k_rate), 880 * std::exp2(-0.05), 40);

    // Arpeggio of 0 and 12 semitones at 2 steps a second: 440 Hz, then 880 Hz.
    auto arp = rt::synthesise(tone(R"(,"arp":[0,12],"arp_rate":2)"), k_rate);
    ASSERT_TRUE(arp);
    EXPECT_NEAR(crossings_per_second(*arp, 0, k_rate / 2), 440, 5);
    EXPECT_NEAR(crossings_per_second(*arp, k_rate / 2, k_rate), 880, 5);
}

TEST(Synth, EffectLengthAndEnvelope) {
    // Ends at start + length + release of its last voice; silent before its start.
    const std::string def = R"({"voices":[
        {"wave":"square","freq":220,"length":0.2,"release":0.1},
        {"wave":"noise","freq":8000,"start":0.5,"length":0.25,"attack":0.05,"release":0.25}]})";
    auto length = rt::synth_length(def);
    ASSERT_TRUE(length);
    // The first voice ends at 0.2 + 0.1 = 0.3 s and the second at 0.5 + 0.25 + 0.25 = 1.0 s, so
    // the later end decides.
    EXPECT_DOUBLE_EQ(*length, 1.0);
    auto s = rt::synthesise(def, k_rate);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), static_cast<size_t>(k_rate));
    float gap = 0;
    // Begins 10 ms after the first voice's end at 0.3 s, which keeps rounding at the boundary out
    // of the window.
    for (size_t i = static_cast<size_t>(0.31 * k_rate); i < static_cast<size_t>(0.5 * k_rate); ++i)
        gap = std::max(gap, std::abs((*s)[i]));
    EXPECT_EQ(gap, 0.0f) << "silence between the first voice's release and the second's start";
    // 0.6 s is past the noise voice's attack, which ends at 0.55 s, and before its release starts
    // at 0.75 s.
    EXPECT_NE((*s)[static_cast<size_t>(0.6 * k_rate)], 0.0f);
}

TEST(Synth, MusicLoopsOverItsStepsAndWrapsTails) {
    // 120 bpm, 4 steps a beat: 8 steps are one second. The last note's release
    // runs past the loop's end and is heard at its start.
    const std::string def = R"({"music":{"tempo":120,"steps_per_beat":4,
        "instruments":{"a":{"wave":"triangle","release":0.2,"volume":0.5},"k":{"wave":"sine","freq":100}},
        "patterns":{"p":". . . . . . . C5","q":"x . . ."},
        "tracks":[{"instrument":"a","sequence":["p"]},{"instrument":"k","sequence":["q"]}]}})";
    auto length = rt::synth_length(def);
    ASSERT_TRUE(length);
    EXPECT_DOUBLE_EQ(*length, 1.0);
    auto s = rt::synthesise(def, k_rate);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), static_cast<size_t>(k_rate));
    // The kick track (4 steps) repeats: it sounds at 0 s and again at 0.5 s.
    EXPECT_NE((*s)[static_cast<size_t>(0.51 * k_rate)], 0.0f);
    // Between the second kick's end and the lead note only silence.
    float quiet = 0;
    // The second kick starts at step 4, 0.5 s, and the lead at step 7, 0.875 s. The window lies
    // between them and far from the loop's start, where the lead's tail wraps.
    for (size_t i = static_cast<size_t>(0.75 * k_rate); i < static_cast<size_t>(0.87 * k_rate); ++i)
        quiet = std::max(quiet, std::abs((*s)[i]));
    EXPECT_EQ(quiet, 0.0f);
}

TEST(Synth, MusicTailWrapsToTheStart) {
    const std::string with_tail = R"({"music":{"tempo":120,"steps_per_beat":4,
        "instruments":{"a":{"wave":"square","release":0.3,"volume":0.5}},
        "patterns":{"p":". . . . . . . C5"},"tracks":[{"instrument":"a","sequence":["p"]}]}})";
    auto s = rt::synthesise(with_tail, k_rate);
    ASSERT_TRUE(s);
    float head = 0;
    // The only note sits on the last step, so sound in the first 50 ms can come from nothing but
    // its wrapped release.
    for (size_t i = 0; i < static_cast<size_t>(0.05 * k_rate); ++i) head = std::max(head, std::abs((*s)[i]));
    EXPECT_GT(head, 0.01f);
}

TEST(Synth, RefusesBadDefinitions) {
    struct Case { const char* what; std::string def; };
    // Apart from the named defect each definition is kept minimal. In the track case the loop is 3
    // steps long and a 2-step track can't repeat evenly within it.
    const Case cases[] = {
        {"not JSON", "{"},
        {"neither voices nor music", R"({"name":"x"})"},
        {"empty voices", R"({"voices":[]})"},
        {"unknown wave", R"({"voices":[{"wave":"organ","length":1}]})"},
        {"freq a string", R"({"voices":[{"freq":"high","length":1}]})"},
        {"negative length", R"({"voices":[{"length":-1}]})"},
        {"zero length", R"({"voices":[{"length":0,"release":0}]})"},
        {"absurdly long", R"({"voices":[{"length":100000}]})"},
        {"bad note", R"({"music":{"instruments":{"a":{}},"patterns":{"p":"C4 H4"},"tracks":[{"instrument":"a","sequence":["p"]}]}})"},
        {"unknown instrument", R"({"music":{"instruments":{"a":{}},"patterns":{"p":"C4"},"tracks":[{"instrument":"b","sequence":["p"]}]}})"},
        {"unknown pattern", R"({"music":{"instruments":{"a":{}},"patterns":{"p":"C4"},"tracks":[{"instrument":"a","sequence":["q"]}]}})"},
        {"track not dividing the loop", R"({"music":{"instruments":{"a":{}},"patterns":{"p":"C4 . .","q":"C4 ."},
            "tracks":[{"instrument":"a","sequence":["p"]},{"instrument":"a","sequence":["q"]}]}})"},
        {"zero tempo", R"({"music":{"tempo":0,"instruments":{"a":{}},"patterns":{"p":"C4"},"tracks":[{"instrument":"a","sequence":["p"]}]}})"},
        // Numbers that would overflow a sample index or count.
        {"huge arpeggio rate", R"({"voices":[{"length":1,"arp":[0,12],"arp_rate":1e300}]})"},
        {"negative arpeggio rate", R"({"voices":[{"length":1,"arp":[0,12],"arp_rate":-5}]})"},
        {"huge song gate", R"({"music":{"gate":1e300,"instruments":{"a":{}},"patterns":{"p":"C4"},"tracks":[{"instrument":"a","sequence":["p"]}]}})"},
        {"huge instrument gate", R"({"music":{"instruments":{"a":{"gate":1e300}},"patterns":{"p":"C4"},"tracks":[{"instrument":"a","sequence":["p"]}]}})"},
        {"huge transpose", R"({"music":{"instruments":{"a":{}},"patterns":{"p":"C4"},"tracks":[{"instrument":"a","transpose":1e300,"sequence":["p"]}]}})"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message left by an earlier case can't satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(rt::synthesise(c.def, k_rate, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // A sample rate of 10 is refused although the definition is good, and the error argument may
    // be left out. The job route has to refuse the same kinds of input.
    EXPECT_FALSE(rt::synthesise(tone(""), 10));
    EXPECT_FALSE(rt::SynthJob::start(tone(""), 10));
    EXPECT_FALSE(rt::SynthJob::start(cases[0].def, k_rate));
}

}  // namespace
