// The sound synthesiser: every sound of the game is made at load time from a
// compact definition (one entry of "sounds.json"), so the download carries no
// audio. Output is mono float PCM in [-1, 1]; the same definition and sample
// rate always give the same samples.
//
// An effect is a list of voices, mixed:
//   {"voices":[{"wave":"square","freq":330,"start":0,"length":0.1,
//               "attack":0.005,"decay":0.05,"sustain":0.6,"release":0.08,
//               "volume":0.4,"duty":0.5,"slide":12,"slide_time":0.1,
//               "arp":[0,4,7],"arp_rate":30,"vibrato":[0.3,6],"lowpass":4000,"seed":1}]}
//   wave: square | triangle | saw | sine | noise (noise draws a new value freq times a second).
//   slide: semitones the pitch moves over slide_time (default: length), exponential in frequency.
//   arp: semitone steps cycled arp_rate times a second. vibrato: [semitones, Hz].
//   The envelope rises over attack, falls to sustain over decay, holds until length, and
//   fades over release; a voice ends at start + length + release.
// Music is a step sequencer that loops:
//   {"music":{"tempo":120,"steps_per_beat":4,"gate":0.9,"volume":1,
//             "instruments":{"lead":{...voice fields without start/length...}},
//             "patterns":{"a":"C5 - E5 . G5 - - ."},
//             "tracks":[{"instrument":"lead","sequence":["a","a"],"transpose":0,"volume":1}]}}
//   A pattern is one token per step: a note ("C5", "F#4", "Bb3"), "x" (the instrument's own
//   freq), "-" (hold the note before) or "." (rest). A track repeats its sequence to fill the
//   loop, whose length is the longest track; release tails wrap round to the loop's start.
//
// Length: an effect lasts until its last voice ends, music one loop. The "duration" that
// sounds.json states beside the definition must equal it (the asset build checks).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Renders a definition to mono samples at `sample_rate`; nothing (and a message) on bad data.
[[nodiscard]] std::optional<std::vector<float>> synthesise(std::string_view definition, int sample_rate,
                                                           std::string* error = nullptr);
// A synthesis spread over many calls, so that a long sound (music) can be made a slice per
// frame: the samples come out bit for bit as synthesise() gives them.
class SynthJob {
public:
    // Reads the definition (the only step that is not sliced); nothing (and a message) on bad data.
    static std::optional<SynthJob> start(std::string_view definition, int sample_rate, std::string* error = nullptr);
    SynthJob(SynthJob&&) noexcept;
    SynthJob& operator=(SynthJob&&) noexcept;
    ~SynthJob();

    // Does `work` more units (a unit: one sample of one note, or of clearing or clamping); true once done.
    bool render(size_t work);
    [[nodiscard]] bool done() const;
    // Units done and in all: the cost of the sound is known up front.
    [[nodiscard]] size_t work_done() const;
    [[nodiscard]] size_t work_total() const;
    // Samples of the finished sound.
    [[nodiscard]] size_t sample_count() const;
    // The finished samples, handed over once; empty before done.
    [[nodiscard]] std::vector<float> take();

private:
    struct State;
    explicit SynthJob(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// The length in seconds a definition renders to; nothing (and a message) on bad data.
[[nodiscard]] std::optional<double> synth_length(std::string_view definition, std::string* error = nullptr);
// Frequency in Hz of a note name such as "A4" (440), "C#5" or "Bb3"; nothing when it is not one.
[[nodiscard]] std::optional<double> note_frequency(std::string_view note);

}  // namespace rt
