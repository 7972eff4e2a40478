// Sounds by index and name over the backend. Sounds are registered once at
// start-up and are independent of rooms: nothing here stops on a room change.
// The voice table is kept here, so every platform drops the same sound when
// voices run out; the backend only starts and stops the voices it is given.
// Gains are remembered so that setting the same value every step costs nothing.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"

namespace rt {

class Backend;

class Audio {
public:
    // Voices at once; past it the lowest priority gives way (the oldest among equals).
    static constexpr int k_voice_cap = 32;

    explicit Audio(Backend& backend) : m_backend(backend) {}

    // Parse "sounds.json" ({"sounds":[{"name","duration",...}]}); nothing, and what is wrong in
    // `error`, when it is not that shape.
    static std::optional<std::vector<SoundDef>> parse_sounds(const std::string& json_text,
                                                             std::string* error = nullptr);
    // Register every definition with the backend; sound indices follow the list order.
    void register_sounds(const std::vector<SoundDef>& defs);
    // Register one more sound and return its index.
    int register_sound(const SoundDef& def);
    // Index of the sound with that name, -1 when there is none.
    int find(const std::string& name) const;
    // Number of registered sounds.
    int count() const { return static_cast<int>(m_defs.size()); }
    // The definition of a sound (nullptr for an unknown index).
    const SoundDef* def(int sound) const;

    // Start a voice of the sound, once or looped, and return its id. With every voice in use the
    // lowest priority one gives way to it, unless all of them matter more. -1 when it does not
    // play: an unknown sound, one the platform cannot play, or no voice to take.
    int play(int sound, bool loop, int priority);
    // Stop every voice of the sound.
    void stop(int sound);
    // Stop every voice of every sound.
    void stop_all();
    // True while any voice of the sound plays.
    bool is_playing(int sound);
    // Per-sound gain 0..1, applied to voices already playing as well.
    void set_gain(int sound, double gain);
    double gain(int sound) const;
    // Per-sound pitch (1 = as recorded), applied to voices already playing as well.
    void set_pitch(int sound, double pitch);
    double pitch(int sound) const;
    // Master gain 0..1; setting the current value again does not reach the backend.
    void set_master_gain(double gain);
    double master_gain() const { return m_master_gain; }

private:
    struct SoundState { double gain = 1, pitch = 1; };
    struct Voice { int id = 0, sound = -1, priority = 0; };
    bool valid(int sound) const { return sound >= 0 && sound < count(); }
    // Forgets the voices that ended (one-shots played out, loops whose sound failed).
    void drop_ended();

    Backend& m_backend;
    std::vector<SoundDef> m_defs;
    std::vector<SoundState> m_state;
    std::unordered_map<std::string, int> m_by_name;
    std::vector<Voice> m_voices;  // oldest first
    int m_next_voice = 1;
    double m_master_gain = 1;
};

}  // namespace rt
