#include "runtime/audio.h"

#include <nlohmann/json.hpp>

#include "runtime/backend.h"

namespace rt {

std::optional<std::vector<SoundDef>> Audio::parse_sounds(const std::string& json_text) {
    nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array())
        return std::nullopt;
    std::vector<SoundDef> defs;
    for (const auto& entry : doc["sounds"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) return std::nullopt;
        SoundDef def;
        def.name = entry["name"].get<std::string>();
        if (entry.contains("duration") && entry["duration"].is_number())
            def.duration = entry["duration"].get<double>();
        def.definition = entry.dump();
        defs.push_back(std::move(def));
    }
    return defs;
}

void Audio::register_sounds(const std::vector<SoundDef>& defs) {
    for (const SoundDef& def : defs) register_sound(def);
}

int Audio::register_sound(const SoundDef& def) {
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

int Audio::play(int sound, bool loop, int priority) {
    if (!valid(sound)) return -1;
    return m_backend.play_sound(sound, loop, priority);
}

void Audio::stop(int sound) {
    if (valid(sound)) m_backend.stop_sound(sound);
}

void Audio::stop_all() { m_backend.stop_all_sounds(); }

bool Audio::is_playing(int sound) { return valid(sound) && m_backend.is_sound_playing(sound); }

void Audio::set_gain(int sound, double gain) {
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
