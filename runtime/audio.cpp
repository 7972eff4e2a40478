/*
 * Turns sound indices into numbered voices and decides which may play, leaving the playing itself
 * to the backend. Registration gives a sound its index, which the other calls take; an index out
 * of range is ignored or gets a neutral answer. play() and is_playing() first clear out ended
 * voices, then work on the table. Gains and pitches belong to the sound rather than to a voice,
 * and are passed on only when they change.
 */
#include "runtime/audio.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/backend.h"
#include "runtime/json_list.h"

namespace rt {

std::optional<std::vector<SoundDef>> Audio::parse_sounds(const std::string& json_text, std::string* error) {
    std::vector<SoundDef> defs;
    auto read = [&defs](const nlohmann::json& entry, std::string& what) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            what = "missing name";
            return false;
        }
        SoundDef& def = defs.emplace_back();
        def.name = entry["name"].get<std::string>();
        if (entry.contains("duration") && entry["duration"].is_number())
            def.duration = entry["duration"].get<double>();
        // The whole entry goes along as text, so the backend also gets the fields not read here.
        def.definition = entry.dump();
        return true;
    };
    std::string err;
    // Entries read before a failure are dropped with it: the caller gets the full list or nothing.
    if (!read_json_list(json_text, "sounds", "sound", read, err)) {
        if (error) *error = err;
        return std::nullopt;
    }
    return defs;
}

void Audio::register_sounds(const std::vector<SoundDef>& defs) {
    for (const SoundDef& def : defs) register_sound(def);
}

int Audio::register_sound(const SoundDef& def) {
    // Taken before the push, so it is the new entry's place in both m_defs and m_state; the two
    // must grow together, since valid() checks only the first.
    int index = count();
    m_defs.push_back(def);
    m_state.emplace_back();
    m_by_name.try_emplace(def.name, index);  // the first of a duplicated name wins
    m_backend.register_sound(index, def);
    return index;
}

int Audio::find(const std::string& name) const {
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? -1 : it->second;
}

const SoundDef* Audio::def(int sound) const { return valid(sound) ? &m_defs[sound] : nullptr; }

void Audio::drop_ended() {
    // The backend does not report a voice's end, so the table has to ask before it is counted or
    // searched.
    std::erase_if(m_voices, [&](const Voice& v) { return !m_backend.voice_playing(v.id); });
}

int Audio::play(int sound, bool loop, int priority) {
    if (!valid(sound)) return -1;
    drop_ended();
    auto gives_way = m_voices.end();
    if (static_cast<int>(m_voices.size()) >= k_voice_cap) {
        // min_element finds the first of equals: the oldest.
        gives_way = std::min_element(m_voices.begin(), m_voices.end(),
                                     [](const Voice& a, const Voice& b) { return a.priority < b.priority; });
        // An equal priority is enough to take a voice: with all 32 at 5, a new sound at 5 replaces
        // the oldest, while one at 4 is refused.
        if (gives_way->priority > priority) return -1;
    }
    // Started before the other stops, so a sound the platform refuses takes no voice away.
    const int id = m_next_voice++;
    // A refused start still uses up its id. At the cap the backend holds 33 voices for a moment,
    // until the stop below.
    if (!m_backend.start_voice(id, sound, loop, priority)) return -1;
    if (gives_way != m_voices.end()) {
        m_backend.stop_voice(gives_way->id);
        m_voices.erase(gives_way);
    }
    // Appending keeps the table oldest first, which the choice among equal priorities relies on.
    m_voices.push_back({id, sound, priority});
    return id;
}

void Audio::stop(int sound) {
    if (!valid(sound)) return;
    for (const Voice& v : m_voices)
        if (v.sound == sound) m_backend.stop_voice(v.id);
    std::erase_if(m_voices, [&](const Voice& v) { return v.sound == sound; });
}

void Audio::stop_all() {
    m_voices.clear();
    m_backend.stop_all_voices();
}

bool Audio::is_playing(int sound) {
    if (!valid(sound)) return false;
    drop_ended();
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.sound == sound; });
}

void Audio::set_gain(int sound, double gain) {
    // Gain and pitch start at 1 here, so setting 1 on a fresh sound sends nothing; a backend has
    // to start from 1 as well.
    if (!valid(sound) || m_state[sound].gain == gain) return;
    m_state[sound].gain = gain;
    m_backend.set_sound_gain(sound, gain);
}

double Audio::gain(int sound) const { return valid(sound) ? m_state[sound].gain : 0; }

void Audio::set_pitch(int sound, double pitch) {
    if (!valid(sound) || m_state[sound].pitch == pitch) return;
    m_state[sound].pitch = pitch;
    m_backend.set_sound_pitch(sound, pitch);
}

double Audio::pitch(int sound) const { return valid(sound) ? m_state[sound].pitch : 1; }

void Audio::set_master_gain(double gain) {
    // Several objects set it every step; only a change reaches the platform.
    if (gain == m_master_gain) return;
    m_master_gain = gain;
    m_backend.set_master_gain(gain);
}

}  // namespace rt
