/*
 * Turns a JSON sound definition into mono float samples. read_score checks the text and flattens
 * it into a Score: effect voices become one note each, while music patterns are expanded into
 * timed notes for one loop. SynthJob then clears the output, adds the notes into it one by one and
 * clamps the sum, spending a caller-given budget per render call so the work can be spread out.
 * What a half-rendered note needs to go on is kept in a NoteCursor, set up by begin_note and
 * advanced by render_note. synthesise does the same work in a single call.
 */
#include "runtime/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using nlohmann::json;

constexpr double k_two_pi = 6.283185307179586;
constexpr double k_max_length = 300;        // seconds; anything longer is a typo, not a sound
constexpr int k_min_rate = 1000, k_max_rate = 192000;
// Counted after shorter tracks have been repeated, so a short track in a long loop uses up the
// limit once per repeat.
constexpr size_t k_max_notes = 100000;
constexpr size_t k_control_samples = 16;     // pitch modulation step (0.4 ms at 44.1 kHz)
constexpr double k_max_arp_rate = 1000;      // steps a second
constexpr double k_max_transpose = 96;       // semitones either way

enum class Wave { square, triangle, saw, sine, noise };

// One oscillator with its envelope and pitch modulation; an effect voice or a music instrument.
struct Tone {
    Wave wave = Wave::square;
    double freq = 440, duty = 0.5, volume = 0.5;
    // Attack, decay and release are in seconds; sustain is a level from 0 to 1.
    double attack = 0.002, decay = 0.05, sustain = 0.7, release = 0.05;
    double slide = 0, slide_time = -1;       // semitones over slide_time (< 0: the note's length)
    std::vector<double> arp;                 // semitone steps
    double arp_rate = 0;
    double vibrato_depth = 0, vibrato_rate = 0;
    double lowpass = 0;                      // cut-off in Hz, 0 = off
    double gate = -1;                        // music only: share of the steps a note sounds (< 0: the song's)
    uint32_t seed = 1;
};

// Times are in seconds. The length runs up to the start of the release, so the note sounds for
// length plus the tone's release.
struct Note {
    const Tone* tone = nullptr;
    double start = 0, length = 0, freq = 440, volume = 1;
};

// Notes hold pointers into `tones`. Moving a Score keeps them valid, but a copy's notes would
// still point at the tones of the original.
struct Score {
    std::vector<Tone> tones;   // stable storage the notes point into (reserved up front)
    std::vector<Note> notes;
    double length = 0;
    bool loops = false;
};

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// A missing key counts as success and leaves `out` as it was, so callers put the default there
// beforehand.
bool read_number(const json& obj, const char* key, double& out, std::string* error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        return fail(error, std::string("\"") + key + "\" is not a number");
    out = it->get<double>();
    return true;
}

bool read_tone(const json& obj, Tone& tone, std::string* error) {
    if (!obj.is_object()) return fail(error, "a voice or instrument is not an object");
    if (auto it = obj.find("wave"); it != obj.end()) {
        static const std::map<std::string, Wave, std::less<>> waves{
            {"square", Wave::square}, {"triangle", Wave::triangle}, {"saw", Wave::saw},
            {"sine", Wave::sine}, {"noise", Wave::noise}};
        auto w = it->is_string() ? waves.find(it->get<std::string>()) : waves.end();
        if (w == waves.end()) return fail(error, "unknown \"wave\" " + it->dump());
        tone.wave = w->second;
    }
    // The seed is read as a double and clamped before the cast below, since casting a value
    // outside the uint32_t range is undefined. A seed of 0 becomes 1.
    double seed = tone.seed;
    double vib[2] = {0, 0};
    if (!(read_number(obj, "freq", tone.freq, error) && read_number(obj, "duty", tone.duty, error) &&
          read_number(obj, "volume", tone.volume, error) && read_number(obj, "attack", tone.attack, error) &&
          read_number(obj, "decay", tone.decay, error) && read_number(obj, "sustain", tone.sustain, error) &&
          read_number(obj, "release", tone.release, error) && read_number(obj, "slide", tone.slide, error) &&
          read_number(obj, "slide_time", tone.slide_time, error) &&
          read_number(obj, "arp_rate", tone.arp_rate, error) && read_number(obj, "lowpass", tone.lowpass, error) &&
          read_number(obj, "gate", tone.gate, error) && read_number(obj, "seed", seed, error)))
        return false;
    if (auto it = obj.find("arp"); it != obj.end()) {
        if (!it->is_array()) return fail(error, "\"arp\" is not a list");
        for (const json& step : *it) {
            if (!step.is_number()) return fail(error, "\"arp\" holds a non-number");
            tone.arp.push_back(step.get<double>());
        }
    }
    if (auto it = obj.find("vibrato"); it != obj.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return fail(error, "\"vibrato\" is not [semitones, Hz]");
        vib[0] = (*it)[0].get<double>();
        vib[1] = (*it)[1].get<double>();
    }
    tone.vibrato_depth = vib[0];
    tone.vibrato_rate = vib[1];
    tone.seed = static_cast<uint32_t>(std::clamp(seed, 1.0, 4294967295.0));
    // Checks run after all fields are read, so they cover the defaults as well. Duty and sustain
    // are pulled into range instead of being refused; a negative gate is let through because it
    // means "use the song's".
    if (tone.freq <= 0 || tone.freq > 40000) return fail(error, "\"freq\" out of range");
    if (tone.attack < 0 || tone.decay < 0 || tone.release < 0) return fail(error, "negative envelope time");
    if (tone.release > 30 || tone.attack > 30 || tone.decay > 30) return fail(error, "envelope time over 30 s");
    if (tone.arp_rate < 0 || tone.arp_rate > k_max_arp_rate) return fail(error, "\"arp_rate\" out of range");
    if (tone.gate > 1) return fail(error, "\"gate\" above 1");
    tone.duty = std::clamp(tone.duty, 0.01, 0.99);
    tone.sustain = std::clamp(tone.sustain, 0.0, 1.0);
    return true;
}

bool read_effect(const json& voices, Score& score, std::string* error) {
    if (!voices.is_array() || voices.empty()) return fail(error, "\"voices\" is not a non-empty list");
    // Without the reserve, a later push_back could move the tones and leave earlier notes with
    // dangling pointers.
    score.tones.reserve(voices.size());
    for (const json& v : voices) {
        Tone tone;
        // The default seed is the voice's position, 1 for the first and 2 for the second, so two
        // noise voices do not produce the same noise unless the definition asks for it.
        tone.seed = static_cast<uint32_t>(score.tones.size() + 1);
        if (!read_tone(v, tone, error)) return false;
        Note note;
        if (!read_number(v, "start", note.start, error) || !read_number(v, "length", note.length, error))
            return false;
        if (note.start < 0 || note.length < 0) return fail(error, "negative \"start\" or \"length\"");
        note.freq = tone.freq;
        // The tone is stored before its address is taken, so the note points at the element in the
        // vector and not at the local variable.
        score.tones.push_back(std::move(tone));
        note.tone = &score.tones.back();
        // The effect lasts until its latest voice has faded out: start 0.1, length 0.2 and release
        // 0.05 end at 0.35 s.
        score.length = std::max(score.length, note.start + note.length + note.tone->release);
        score.notes.push_back(note);
    }
    return true;
}

bool read_music(const json& music, Score& score, std::string* error) {
    if (!music.is_object()) return fail(error, "\"music\" is not an object");
    double tempo = 120, steps_per_beat = 4, gate = 0.9, master = 1;
    if (!read_number(music, "tempo", tempo, error) || !read_number(music, "steps_per_beat", steps_per_beat, error) ||
        !read_number(music, "gate", gate, error) || !read_number(music, "volume", master, error))
        return false;
    if (tempo <= 0 || steps_per_beat <= 0) return fail(error, "\"tempo\" and \"steps_per_beat\" must be positive");
    if (gate < 0 || gate > 1) return fail(error, "\"gate\" must be from 0 to 1");
    // At the defaults of 120 beats a minute and 4 steps a beat, a step lasts 60 / 480 = 0.125 s.
    const double step_time = 60.0 / (tempo * steps_per_beat);

    auto instruments = music.find("instruments");
    if (instruments == music.end() || !instruments->is_object()) return fail(error, "no \"instruments\" object");
    std::map<std::string, const Tone*, std::less<>> by_name;
    score.tones.reserve(instruments->size());
    // A json object iterates in key order, so an instrument's default seed follows from the
    // alphabetical rank of its name. Adding an instrument can change the noise of those sorted
    // after it.
    for (auto it = instruments->begin(); it != instruments->end(); ++it) {
        Tone tone;
        tone.seed = static_cast<uint32_t>(score.tones.size() + 1);
        // The message goes to a local string first so that the instrument's name can be put in
        // front of it.
        std::string why;
        if (!read_tone(it.value(), tone, &why)) return fail(error, "instrument " + it.key() + ": " + why);
        score.tones.push_back(std::move(tone));
        by_name[it.key()] = &score.tones.back();
    }

    auto patterns = music.find("patterns");
    if (patterns == music.end() || !patterns->is_object()) return fail(error, "no \"patterns\" object");
    auto tracks = music.find("tracks");
    if (tracks == music.end() || !tracks->is_array() || tracks->empty()) return fail(error, "no \"tracks\" list");

    struct TrackNotes { std::vector<Note> notes; size_t steps = 0; };
    std::vector<TrackNotes> parsed;
    size_t loop_steps = 0;
    for (const json& track : *tracks) {
        if (!track.is_object()) return fail(error, "a track is not an object");
        auto inst = track.find("instrument");
        auto tone = inst != track.end() && inst->is_string() ? by_name.find(inst->get<std::string>()) : by_name.end();
        if (tone == by_name.end()) return fail(error, "a track names no known instrument");
        double transpose = 0, volume = 1;
        if (!read_number(track, "transpose", transpose, error) || !read_number(track, "volume", volume, error))
            return false;
        if (std::fabs(transpose) > k_max_transpose) return fail(error, "\"transpose\" out of range");
        auto sequence = track.find("sequence");
        if (sequence == track.end() || !sequence->is_array()) return fail(error, "a track has no \"sequence\" list");

        // Tokens of every pattern in order, one per step.
        std::vector<std::string> tokens;
        for (const json& name : *sequence) {
            auto pattern = name.is_string() ? patterns->find(name.get<std::string>()) : patterns->end();
            if (pattern == patterns->end() || !pattern->is_string())
                return fail(error, "unknown pattern " + name.dump());
            const std::string& text = pattern->get_ref<const std::string&>();
            // Blanks and bar lines only separate tokens, and runs of them produce no empty ones:
            // "C4 - | . x" gives the four steps C4, -, . and x.
            for (size_t pos = 0; pos < text.size();) {
                size_t end = text.find_first_of(" \t\n|", pos);
                if (end == std::string::npos) end = text.size();
                if (end > pos) tokens.emplace_back(text, pos, end - pos);
                pos = end + 1;
            }
        }
        if (tokens.empty()) return fail(error, "a track has no steps");

        const Tone* t = tone->second;
        const double note_gate = t->gate >= 0 ? t->gate : gate;
        TrackNotes out;
        out.steps = tokens.size();
        for (size_t step = 0; step < tokens.size(); ++step) {
            const std::string& token = tokens[step];
            // "." is a rest. "-" prolongs the note before it and is counted in `held` below, so
            // one that follows a rest stays silent.
            if (token == "-" || token == ".") continue;
            double freq = t->freq;
            // "x" plays the instrument at its own frequency, which suits drums; the transpose
            // below applies to it as well.
            if (token != "x") {
                auto f = note_frequency(token);
                if (!f) return fail(error, "bad note \"" + token + "\"");
                freq = *f;
            }
            // "C4 - - ." holds for 3 steps, so at 0.125 s a step and a gate of 0.9 the note is
            // 0.3375 s long. A hold stops at the end of the track and does not run on into its
            // next repeat.
            size_t held = 1;
            while (step + held < tokens.size() && tokens[step + held] == "-") ++held;
            Note note;
            note.tone = t;
            note.start = static_cast<double>(step) * step_time;
            note.length = static_cast<double>(held) * step_time * note_gate;
            // Twelve semitones double the frequency, so a transpose of 12 turns 440 Hz into 880
            // Hz.
            note.freq = freq * std::pow(2.0, transpose / 12.0);
            note.volume = volume * master;
            out.notes.push_back(note);
        }
        loop_steps = std::max(loop_steps, out.steps);
        parsed.push_back(std::move(out));
    }

    // Shorter tracks repeat to fill the loop.
    for (const TrackNotes& track : parsed) {
        // Repeats must fit exactly: in a loop of 32 steps a track of 16 plays twice, while one of
        // 12 would leave 8 steps over and is refused. track.steps is not 0 here, because a track
        // without tokens was rejected earlier.
        if (loop_steps % track.steps != 0)
            return fail(error, "a track of " + std::to_string(track.steps) + " steps does not divide the loop of " +
                                   std::to_string(loop_steps));
        for (size_t rep = 0; rep < loop_steps / track.steps; ++rep) {
            // The note is copied, so each repeat shifts the original start time and not an already
            // shifted one.
            for (Note note : track.notes) {
                note.start += static_cast<double>(rep * track.steps) * step_time;
                score.notes.push_back(note);
                if (score.notes.size() > k_max_notes) return fail(error, "too many notes");
            }
        }
    }
    // The loop length leaves out the releases. Tails that pass the end are mixed into the start of
    // the loop by render_note, which makes the seam continuous.
    score.length = static_cast<double>(loop_steps) * step_time;
    score.loops = true;
    return true;
}

bool read_score(std::string_view definition, Score& score, std::string* error) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // rejects. When a definition has both keys, "music" wins and "voices" is ignored.
    json doc = json::parse(definition, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail(error, "not a JSON object");
    bool ok = false;
    if (auto music = doc.find("music"); music != doc.end())
        ok = read_music(*music, score, error);
    else if (auto voices = doc.find("voices"); voices != doc.end())
        ok = read_effect(*voices, score, error);
    else
        return fail(error, "neither \"voices\" nor \"music\"");
    if (!ok) return false;
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(score.length > 0) || score.length > k_max_length) return fail(error, "length out of range");
    return true;
}

// Band-limited step correction: takes the sharp edges off square and saw waves so
// high notes do not alias into harsh noise.
double poly_blep(double t, double dt) {
    // Here t is the phase since the edge and dt the phase step per sample. The correction climbs
    // from 0 to 1 over the last step before the edge, drops to -1 on it and returns to 0 one step
    // later, so a square wave's rising edge passes through 0 instead of jumping from -1 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double envelope(const Tone& tone, double gate_length, double t) {
    // With an attack or decay of 0 the comparison fails before the division is reached. With
    // attack 0.002, decay 0.05 and sustain 0.7, the level at 0.027 s is 1 - 0.3 * 0.5 = 0.85.
    auto held = [&](double u) {
        if (u < tone.attack) return u / tone.attack;
        u -= tone.attack;
        if (u < tone.decay) return 1.0 - (1.0 - tone.sustain) * u / tone.decay;
        return tone.sustain;
    };
    if (t < gate_length) return held(t);
    if (tone.release <= 0) return 0.0;
    double fade = 1.0 - (t - gate_length) / tone.release;
    // The release fades from the level reached when the gate closed, not from the sustain level,
    // so a note cut off halfway through its attack fades from 0.5 without a jump.
    return fade > 0 ? held(gate_length) * fade : 0.0;
}

uint32_t next_noise_state(uint32_t state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The upper 24 bits give 0 to 16777215, which maps to -1 up to just below 1; a state of 0x80000000
// gives exactly 0.
double noise_value(uint32_t state) { return static_cast<double>(state >> 8) / 8388608.0 - 1.0; }

// One note part-way through rendering: all that carries from one sample to the next,
// so that a note can stop after any sample and go on later with the same results.
struct NoteCursor {
    // `i` counts samples done out of `count`, and `first` is where the note starts in the output.
    size_t i = 0, count = 0, first = 0;
    double slide_time = 0, lp_alpha = 1, gain = 0;
    double phase = 0, low = 0, noise = 0, freq = 440, dt = 0;
    uint32_t state = 0;
    bool modulated = false;
};

// Samples the note adds: past the end a looping score wraps round, any other stops.
NoteCursor begin_note(const Note& note, int rate, bool loops, size_t total) {
    const Tone& tone = *note.tone;
    NoteCursor c;
    c.first = static_cast<size_t>(std::llround(note.start * rate));
    c.count = static_cast<size_t>(std::ceil((note.length + tone.release) * rate));
    // Testing `first` before subtracting keeps the unsigned difference from wrapping. With 44100
    // samples in total, a note of 500 that starts at 44000 is cut to 100.
    if (!loops) c.count = c.first < total ? std::min(c.count, total - c.first) : 0;
    c.slide_time = tone.slide_time >= 0 ? tone.slide_time : note.length;
    // Coefficient of a one-pole low-pass: a cut-off of 1000 Hz at 44100 Hz gives about 0.133. A
    // value of 1 makes the filter pass its input through unchanged.
    c.lp_alpha = tone.lowpass > 0 ? 1.0 - std::exp(-k_two_pi * tone.lowpass / rate) : 1.0;
    c.gain = tone.volume * note.volume;
    // The multiplication wraps modulo 2^32 on purpose; it spreads neighbouring seeds such as 1 and
    // 2 far apart.
    c.state = next_noise_state(tone.seed * 2654435761u + 1u);
    c.noise = noise_value(c.state);
    c.modulated = tone.slide != 0 || (!tone.arp.empty() && tone.arp_rate > 0) || tone.vibrato_depth != 0;
    c.freq = note.freq;
    // The cap of 0.5 keeps the two correction zones in poly_blep, one on each side of the edge,
    // from overlapping.
    c.dt = std::min(c.freq / rate, 0.5);
    return c;
}

// Adds up to `budget` more samples of one note into `out`; the samples it did.
size_t render_note(const Note& note, NoteCursor& c, int rate, std::vector<float>& out, size_t budget) {
    const Tone& tone = *note.tone;
    const size_t total = out.size();
    const size_t end = c.i + std::min(budget, c.count - c.i);
    // The running values are worked on as locals and written back after the loop. A new value that
    // carries over between samples has to be in both places, or a sliced render would differ from
    // an unbroken one.
    double phase = c.phase, low = c.low, noise = c.noise, freq = c.freq, dt = c.dt;
    uint32_t state = c.state;
    size_t i = c.i;
    for (; i < end; ++i) {
        size_t at = c.first + i;
        // In a loop of 1000 samples, sample 250 of a note that starts at 900 lands on 150. The
        // modulo also covers a tail longer than the loop.
        if (at >= total) at %= total;  // only a looping score gets here (see begin_note)
        // Time is computed from the sample count instead of being summed up, so it does not drift
        // or depend on how the work is sliced.
        const double t = static_cast<double>(i) / rate;
        const double env = envelope(tone, note.length, t);

        // Pitch moves at a control rate: far below hearing, and it keeps exp2/sin off every sample.
        if (i % k_control_samples == 0 && c.modulated) {
            // `i` counts from the note's start, so the steps fall on the same samples wherever a
            // slice begins. The new pitch stays in the cursor until the next step.
            double semis = 0;
            // A slide of 12 over 0.2 s adds 6 semitones at 0.1 s and stays at 12 after the end. A
            // slide time of 0 applies the whole shift at once.
            if (tone.slide != 0) semis += c.slide_time > 0 ? tone.slide * std::min(t / c.slide_time, 1.0) : tone.slide;
            // With steps 0, 4, 7 at a rate of 10, time 0.25 picks step 2 and adds 7 semitones; at
            // 0.35 the list starts over.
            if (!tone.arp.empty() && tone.arp_rate > 0)
                semis += tone.arp[static_cast<size_t>(t * tone.arp_rate) % tone.arp.size()];
            if (tone.vibrato_depth != 0) semis += tone.vibrato_depth * std::sin(k_two_pi * tone.vibrato_rate * t);
            freq = note.freq * std::exp2(semis / 12.0);
            dt = std::min(freq / rate, 0.5);
        }

        double v = 0;
        switch (tone.wave) {
            case Wave::square: {
                v = phase < tone.duty ? 1.0 : -1.0;
                v += poly_blep(phase, dt);
                // The falling edge sits at phase == duty, so the phase is shifted to put it at 0
                // for poly_blep: with duty 0.25, phase 0.3 becomes 1.05 and then 0.05. It is
                // subtracted because this edge goes down.
                double shifted = phase + 1.0 - tone.duty;
                v -= poly_blep(shifted - std::floor(shifted), dt);
                break;
            }
            case Wave::saw: v = 2.0 * phase - 1.0 - poly_blep(phase, dt); break;
            // The triangle has no jump, running from 1 at phase 0 to -1 at 0.5 and back, so it
            // needs no edge correction.
            case Wave::triangle: v = 4.0 * std::abs(phase - 0.5) - 1.0; break;
            case Wave::sine: v = std::sin(k_two_pi * phase); break;
            case Wave::noise: v = noise; break;
        }
        phase += freq / rate;
        if (phase >= 1.0) {
            // floor is used instead of subtracting 1 because the frequency can exceed the sample
            // rate, and the phase may then pass several cycles in one sample.
            phase -= std::floor(phase);
            // Noise holds one random value per cycle, so the tone's frequency sets how often the
            // value changes.
            if (tone.wave == Wave::noise) {
                state = next_noise_state(state);
                noise = noise_value(state);
            }
        }
        low += c.lp_alpha * (v - low);
        // Notes are summed here, and the sum may go beyond -1 to 1 until the clamp pass.
        out[at] += static_cast<float>(low * env * c.gain);
    }
    const size_t done = i - c.i;
    c.i = i;
    c.phase = phase, c.low = low, c.noise = noise, c.freq = freq, c.dt = dt, c.state = state;
    return done;
}

}  // namespace

std::optional<double> note_frequency(std::string_view note) {
    static constexpr int k_semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note.size() > 4) return std::nullopt;
    // Upper case only, so that 'B' is the note and 'b' after a letter is a flat.
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = k_semitone[letter - 'A'];
    size_t pos = 1;
    if (note[pos] == '#') { ++semitone; ++pos; }
    else if (note[pos] == 'b') { --semitone; ++pos; }
    // Catches a name such as "C#" that ends before its octave, ahead of the read of note[pos].
    if (pos >= note.size()) return std::nullopt;
    int octave = 0;
    bool negative = note[pos] == '-';
    if (negative) ++pos;
    if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '9') return std::nullopt;
    octave = note[pos] - '0';
    if (negative) octave = -octave;
    // A4 gives 12 * 5 + 9 = 69, the 440 Hz reference, and C4 gives 60, about 261.6 Hz. Cb4 comes
    // out as 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Runs the full parsing and checks but renders nothing. For music the result is the length of one
// loop.
std::optional<double> synth_length(std::string_view definition, std::string* error) {
    Score score;
    if (!read_score(definition, score, error)) return std::nullopt;
    return score.length;
}

// Notes are rendered one after another, each to its end, and then the clamp runs: the order
// of the additions into each sample is that of the notes however the work is sliced.
struct SynthJob::State {
    Score score;
    int rate = 0;
    size_t samples = 0;        // of the finished sound
    std::vector<float> out;    // cleared up to its size, reserved to `samples`
    size_t note = 0;           // the note being rendered; notes.size() once in the clamp pass
    NoteCursor cursor;
    bool cursor_begun = false;
    size_t clamped = 0;        // samples through the clamp pass
    size_t work_done = 0, work_total = 0;
    bool taken = false;
};

// The special members are defined here because unique_ptr needs the complete State to destroy it.
// A job that has been moved from holds no state, so it may only be destroyed or assigned to.
SynthJob::SynthJob(std::unique_ptr<State> state) : m_state(std::move(state)) {}
SynthJob::SynthJob(SynthJob&&) noexcept = default;
SynthJob& SynthJob::operator=(SynthJob&&) noexcept = default;
SynthJob::~SynthJob() = default;

std::optional<SynthJob> SynthJob::start(std::string_view definition, int sample_rate, std::string* error) {
    if (sample_rate < k_min_rate || sample_rate > k_max_rate) {
        fail(error, "sample rate out of range");
        return std::nullopt;
    }
    auto s = std::make_unique<State>();
    if (!read_score(definition, s->score, error)) return std::nullopt;
    s->rate = sample_rate;
    // Rounding can give 0 for a very short sound, so at least one sample is kept.
    s->samples = std::max<size_t>(1, static_cast<size_t>(std::llround(s->score.length * sample_rate)));
    // Only reserved: clearing megabytes of fresh memory costs milliseconds, so it is sliced too.
    s->out.reserve(s->samples);
    // begin_note is run here only for its sample counts. It gets the same arguments as in render,
    // so work_done ends up equal to work_total.
    for (const Note& note : s->score.notes)
        s->work_total += begin_note(note, sample_rate, s->score.loops, s->samples).count;
    s->work_total += 2 * s->samples;  // the clearing and the clamp pass
    return SynthJob(std::move(s));
}

bool SynthJob::render(size_t work) {
    State& s = *m_state;
    // The whole buffer must be cleared before the first note, because begin_note takes the total
    // from its size and a looping note may write anywhere in it.
    if (s.out.size() < s.samples) {
        const size_t add = std::min(work, s.samples - s.out.size());
        s.out.resize(s.out.size() + add, 0.0f);  // within the reserve: no reallocation
        s.work_done += add;
        work -= add;
        if (s.out.size() < s.samples) return false;
    }
    const auto& notes = s.score.notes;
    while (work > 0 && s.note < notes.size()) {
        if (!s.cursor_begun) {
            s.cursor = begin_note(notes[s.note], s.rate, s.score.loops, s.out.size());
            s.cursor_begun = true;
        }
        const size_t did = render_note(notes[s.note], s.cursor, s.rate, s.out, work);
        work -= did;
        s.work_done += did;
        // A note with no samples to add is passed over here without using any budget, so each turn
        // of the loop either spends work or moves on a note.
        if (s.cursor.i == s.cursor.count) {
            ++s.note;
            s.cursor_begun = false;
        }
    }
    // Clamping waits for the last note: cutting a partial sum at 1 would lose what a later note of
    // opposite sign should have cancelled.
    if (s.note == notes.size() && s.clamped < s.samples) {
        const size_t end = s.clamped + std::min(work, s.samples - s.clamped);
        for (size_t i = s.clamped; i < end; ++i) s.out[i] = std::clamp(s.out[i], -1.0f, 1.0f);
        s.work_done += end - s.clamped;
        s.clamped = end;
    }
    return done();
}

bool SynthJob::done() const {
    // The buffer size needs no test, since clamping cannot begin until clearing is complete.
    return m_state->note == m_state->score.notes.size() && m_state->clamped == m_state->samples;
}
size_t SynthJob::work_done() const { return m_state->work_done; }
size_t SynthJob::work_total() const { return m_state->work_total; }
size_t SynthJob::sample_count() const { return m_state->taken ? 0 : m_state->samples; }

std::vector<float> SynthJob::take() {
    // The samples can be taken once; an unfinished job or a second call gives an empty vector, and
    // sample_count() reports 0 afterwards.
    if (!done() || m_state->taken) return {};
    m_state->taken = true;
    return std::move(m_state->out);
}

std::optional<std::vector<float>> synthesise(std::string_view definition, int sample_rate, std::string* error) {
    auto job = SynthJob::start(definition, sample_rate, error);
    if (!job) return std::nullopt;
    // The total covers clearing, notes and clamping, so this one call finishes the job and take()
    // gets the samples.
    job->render(job->work_total());
    return job->take();
}

}  // namespace rt
