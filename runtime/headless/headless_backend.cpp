/*
 * Stands in for a real platform by keeping its effects in memory, where the code driving a run can
 * inspect them. Input flows in through the key, mouse, touch and pad calls and is collected by
 * poll_input; frames, sound calls, page calls and portal calls are recorded as they arrive. Files
 * live in a map that can be mirrored to disk. Voices and the page timer both follow m_now, so
 * sounds end by that clock and not by real playback.
 */
#include "runtime/headless/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace rt {

namespace {

// The one file name that m_save_file redirects to a path of its own.
constexpr const char* k_save_name = "gamedata.ini";

// An empty result means the file could not be opened; an existing empty file gives an empty
// string. Binary mode keeps line endings as they are on disk.
std::optional<std::string> read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool write_whole(const std::filesystem::path& path, const std::string& data) {
    std::error_code ec;
    // The error code is not checked here: if the folder could not be made, opening the temporary
    // file below fails and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Write aside and rename, so that a crash mid-write never leaves half a save.
    std::filesystem::path temp = path;
    // Appending the suffix keeps the temporary file in the target's own folder, so the rename does
    // not have to cross file systems.
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, which some systems refuse for an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << data;
        // Flushing brings out late write errors, such as a full disk, while the previous file is
        // still in place.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

// An asset path stays inside its folder: relative, no "..", no empty parts.
bool is_safe_asset_path(const std::string& path) {
    // Backslashes are refused on every platform because they separate folders on Windows.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    // "art/../x" fails on its ".." part, and "art/" on the empty part that path iteration yields
    // after a trailing slash.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::set_window_size(int w, int h) {
    // Compared before the sizes are overwritten. The flag then stays up until page_call reads
    // "resized", even if the window returns to its former size meanwhile.
    if (w != m_window_w || h != m_window_h) m_resized = true;
    m_window_w = w;
    m_window_h = h;
}

// ---- Storage -----------------------------------------------------------------

bool HeadlessBackend::is_plain_name(const std::string& name) {
    // "." and ".." name folders rather than files. The separators and the zero character are
    // refused below, the latter because system calls would end the name there.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<std::filesystem::path> HeadlessBackend::disk_path(const std::string& name) const {
    // The save file's own path wins over the storage folder. With neither set the result is empty
    // and the file exists in m_files alone.
    if (m_save_file && name == k_save_name) return *m_save_file;
    if (m_storage_dir) return *m_storage_dir / name;
    return std::nullopt;
}

std::optional<std::string> HeadlessBackend::load_file(const std::string& name) {
    if (!is_plain_name(name)) return std::nullopt;
    if (auto path = disk_path(name)) {
        // The disk is the truth when mirrored: another run may have written it.
        auto text = read_whole(*path);
        // Keeps the memory copy in step both ways: a file that has vanished from disk is forgotten
        // here too.
        if (text) m_files[name] = *text;
        else m_files.erase(name);
        return text;
    }
    auto it = m_files.find(name);
    if (it == m_files.end()) return std::nullopt;
    return it->second;
}

bool HeadlessBackend::save_file(const std::string& name, const std::string& data) {
    if (!is_plain_name(name)) return false;
    if (auto path = disk_path(name)) {
        // Disk comes first, so a failed write leaves both the memory copy and the save count as
        // they were.
        if (!write_whole(*path, data)) return false;
    }
    m_files[name] = data;
    ++m_save_count;
    return true;
}

bool HeadlessBackend::remove_file(const std::string& name) {
    if (!is_plain_name(name)) return false;
    bool had = m_files.erase(name) > 0;
    if (auto path = disk_path(name)) {
        std::error_code ec;
        // The disk removal stands left of the || so that it runs even when the memory copy was
        // found; the other way round the file on disk would survive. The result is true if either
        // copy existed.
        had = std::filesystem::remove(*path, ec) || had;
    }
    return had;
}

// ---- Assets ------------------------------------------------------------------

std::optional<std::string> HeadlessBackend::read_asset(const std::string& path) {
    // Assets held in memory are matched by their exact string and win over the folders. The
    // folders are then tried in order, and the first one with a readable file answers.
    auto it = m_assets.find(path);
    if (it != m_assets.end()) return it->second;
    if (!is_safe_asset_path(path)) return std::nullopt;
    for (const auto& dir : m_asset_dirs)
        if (auto text = read_whole(dir / path)) return text;
    return std::nullopt;
}

// ---- Input ---------------------------------------------------------------------

void HeadlessBackend::key_down(int key) { queue_event({InputEvent::Kind::key_down, key, 0, 0}); }
// The second field holds the key, mouse button, touch point or pad number, depending on the kind;
// events without a position pass zeros.
void HeadlessBackend::key_up(int key) { queue_event({InputEvent::Kind::key_up, key, 0, 0}); }
void HeadlessBackend::mouse_down(int button, double x, double y) {
    queue_event({InputEvent::Kind::mouse_down, button, x, y});
}
void HeadlessBackend::mouse_up(int button, double x, double y) {
    queue_event({InputEvent::Kind::mouse_up, button, x, y});
}
void HeadlessBackend::mouse_move(double x, double y) { queue_event({InputEvent::Kind::mouse_move, 0, x, y}); }
void HeadlessBackend::mouse_leave() { queue_event({InputEvent::Kind::mouse_leave, 0, 0, 0}); }
void HeadlessBackend::touch_down(int point, double x, double y) {
    queue_event({InputEvent::Kind::touch_down, point, x, y});
}
void HeadlessBackend::touch_move(int point, double x, double y) {
    queue_event({InputEvent::Kind::touch_move, point, x, y});
}
void HeadlessBackend::touch_up(int point, double x, double y) {
    queue_event({InputEvent::Kind::touch_up, point, x, y});
}

void HeadlessBackend::pad_connect(int pad) {
    if (pad < 0 || pad >= 4) return;
    // Starts from a blank state, so buttons and axes set before the connection do not carry over.
    m_pads[pad] = PadState{};
    m_pads[pad].connected = true;
    queue_event({InputEvent::Kind::pad_connected, pad, 0, 0});
}

void HeadlessBackend::pad_disconnect(int pad) {
    if (pad < 0 || pad >= 4) return;
    // Also releases whatever was held, so the next poll sees an idle, unconnected pad.
    m_pads[pad] = PadState{};
    queue_event({InputEvent::Kind::pad_disconnected, pad, 0, 0});
}

void HeadlessBackend::set_pad_button(int pad, int button, bool held) {
    if (pad < 0 || pad >= 4 || button < 0 || button >= 16) return;
    // Pad buttons and axes queue no event. poll_input copies the state of the moment, so a press
    // and release between two polls leaves no trace.
    m_pads[pad].buttons[button] = held;
}

void HeadlessBackend::set_pad_axis(int pad, int axis, double value) {
    if (pad < 0 || pad >= 4 || axis < 0 || axis >= 4) return;
    m_pads[pad].axes[axis] = value;
}

void HeadlessBackend::poll_input(std::vector<InputEvent>& out, PadState pads[4]) {
    // Events are appended in the order they were queued and handed out once, while pad states are
    // copied afresh on each poll. `pads` must have room for four.
    out.insert(out.end(), m_events.begin(), m_events.end());
    m_events.clear();
    for (int i = 0; i < 4; ++i) pads[i] = m_pads[i];
}

// ---- Drawing -------------------------------------------------------------------

void HeadlessBackend::present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands) {
    // Sizes and commands are copied, so the caller may reuse its list afterwards. Only the latest
    // frame is kept; earlier ones survive just in the count.
    m_last_sizes = sizes;
    m_last_frame = commands;
    ++m_presented;
}

// ---- Audio ---------------------------------------------------------------------

HeadlessBackend::SoundSlot* HeadlessBackend::slot(int sound) {
    // Ids below the highest registered one can be gaps, which the registered flag tells apart. The
    // returned pointer is valid until register_sound grows the vector.
    if (sound < 0 || sound >= static_cast<int>(m_sounds.size()) || !m_sounds[sound].registered) return nullptr;
    return &m_sounds[sound];
}

void HeadlessBackend::register_sound(int sound, const SoundDef& def) {
    if (sound < 0) return;
    if (sound >= static_cast<int>(m_sounds.size())) m_sounds.resize(sound + 1);
    // Registering an id again replaces its definition but keeps the gain and pitch already set.
    m_sounds[sound].def = def;
    m_sounds[sound].registered = true;
}

const SoundDef* HeadlessBackend::registered_sound(int sound) const {
    if (sound < 0 || sound >= static_cast<int>(m_sounds.size()) || !m_sounds[sound].registered) return nullptr;
    return &m_sounds[sound].def;
}

// A one-shot ends once its definition's duration has passed on the clock.
void HeadlessBackend::drop_finished_voices() {
    // Nothing removes voices as time passes; voice_playing and voices call this first so that
    // their answers match the clock. Looping voices stay until stopped.
    std::erase_if(m_voices, [&](const Voice& v) {
        if (v.loop) return false;
        const SoundSlot* s = slot(v.sound);
        // Durations are in seconds and the clock in milliseconds: a 1.5 second sound started at
        // 1000 is dropped once m_now reaches 2500. A voice without a registered sound counts as
        // length 0 and goes at once.
        double length_ms = s ? s->def.duration * 1000.0 : 0;
        return m_now - v.started_ms >= length_ms;
    });
}

bool HeadlessBackend::start_voice(int voice, int sound, bool loop, int priority) {
    // An unregistered sound is refused before anything is recorded, so m_sound_calls lists
    // successful starts only.
    if (!slot(sound)) return false;
    m_voices.push_back({voice, sound, loop, priority, m_now});
    m_sound_calls.push_back({SoundCall::Kind::play, sound, voice, priority, loop, 0});
    return true;
}

void HeadlessBackend::stop_voice(int voice) {
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == voice; });
    // Read before the erase, which invalidates the iterator. Stopping an unknown voice is still
    // recorded, with sound -1.
    const int sound = it != m_voices.end() ? it->sound : -1;
    if (it != m_voices.end()) m_voices.erase(it);
    m_sound_calls.push_back({SoundCall::Kind::stop, sound, voice, 0, false, 0});
}

void HeadlessBackend::stop_all_voices() {
    m_voices.clear();
    m_sound_calls.push_back({SoundCall::Kind::stop_all, -1, -1, 0, false, 0});
}

bool HeadlessBackend::voice_playing(int voice) {
    drop_finished_voices();
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == voice; });
}

std::vector<HeadlessBackend::Voice> HeadlessBackend::voices() {
    drop_finished_voices();
    return m_voices;
}

void HeadlessBackend::set_sound_gain(int sound, double gain) {
    if (SoundSlot* s = slot(sound)) s->gain = gain;
    // Recorded even when the sound is not registered and no slot was changed.
    m_sound_calls.push_back({SoundCall::Kind::gain, sound, -1, 0, false, gain});
}

void HeadlessBackend::set_sound_pitch(int sound, double pitch) {
    if (SoundSlot* s = slot(sound)) s->pitch = pitch;
    m_sound_calls.push_back({SoundCall::Kind::pitch, sound, -1, 0, false, pitch});
}

double HeadlessBackend::sound_gain(int sound) const {
    // Ids outside the table answer 1, meaning unchanged volume.
    return sound >= 0 && sound < static_cast<int>(m_sounds.size()) ? m_sounds[sound].gain : 1;
}

double HeadlessBackend::sound_pitch(int sound) const {
    return sound >= 0 && sound < static_cast<int>(m_sounds.size()) ? m_sounds[sound].pitch : 1;
}

void HeadlessBackend::set_master_gain(double gain) {
    m_master_gain = gain;
    m_sound_calls.push_back({SoundCall::Kind::master_gain, -1, -1, 0, false, gain});
}

// ---- Page bridge -------------------------------------------------------------

void HeadlessBackend::page_define(const std::string& name, const std::vector<std::string>& params,
                                  const std::string& body) {
    m_page_defs.push_back({name, params, body});
}

bool HeadlessBackend::page_defined(const std::string& name) const {
    return std::any_of(m_page_defs.begin(), m_page_defs.end(),
                       [&](const PageDefinition& d) { return d.name == name; });
}

double HeadlessBackend::page_call(const std::string& name, const std::vector<double>& args) {
    // Recorded before the check below, so calls to undefined functions show up in the list as
    // well.
    m_page_calls.push_back({name, args});
    // As on the page: a function that was never defined answers 0.
    if (!page_defined(name)) return 0;
    if (name == "resized") {
        // The page's flag is read and cleared in one call.
        bool was = m_resized;
        // Cleared even when a prepared answer is returned next, so the flag does not linger into a
        // later call.
        m_resized = false;
        if (auto it = m_page_answers.find(name); it != m_page_answers.end()) return it->second;
        return was ? 1 : 0;
    }
    // A prepared answer takes precedence over the built-in values below.
    if (auto it = m_page_answers.find(name); it != m_page_answers.end()) return it->second;
    if (name == "dpi_scale") return m_dpr;
    if (name == "width") return m_display_w;
    if (name == "height") return m_display_h;
    if (name == "timer") {
        // The page cuts the epoch milliseconds to a signed 32-bit number.
        int64_t ms = static_cast<int64_t>(std::floor(m_now));
        // Going through the unsigned type keeps the low 32 bits, and the signed cast then wraps:
        // 3000000000 becomes 3000000000 - 4294967296 = -1294967296.
        return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(ms)));
    }
    return 0;
}

// The script is only recorded, not executed.
void HeadlessBackend::page_run(const std::string& script) { m_page_runs.push_back(script); }

void HeadlessBackend::page_set_value(const std::string& name, double value) { m_page_values[name] = value; }

std::optional<double> HeadlessBackend::page_value(const std::string& name) const {
    auto it = m_page_values.find(name);
    if (it == m_page_values.end()) return std::nullopt;
    return it->second;
}

// ---- Portal --------------------------------------------------------------------

void HeadlessBackend::portal_call(PortalOp op) {
    m_portal_calls.push_back(op);
    // Gameplay start and stop are recorded but get no answer. With m_portal.answer off the other
    // operations stay unanswered too, like a portal that never calls back.
    if (op == PortalOp::gameplay_start || op == PortalOp::gameplay_stop || !m_portal.answer) return;
    PortalAnswer a;
    a.op = op;
    a.watched = m_portal.watched;
    if (op != PortalOp::commercial_break) a.kind = "RewardedBreak";
    // At least one answer is queued, even for a count of 0 or less. A count of 3 queues three
    // equal answers, each with its own countdown.
    for (int i = 0; i < std::max(1, m_portal.copies); ++i)
        m_portal_pending.push_back({a, m_portal.delay_polls});
}

void HeadlessBackend::poll_portal(std::vector<PortalAnswer>& out) {
    // Answers that are already ready go out ahead of the delayed ones.
    out.insert(out.end(), m_portal_ready.begin(), m_portal_ready.end());
    m_portal_ready.clear();
    for (auto it = m_portal_pending.begin(); it != m_portal_pending.end();) {
        // The count is tested before it is lowered: delay 0 is delivered at the first poll, while
        // delay 2 is seen as 2, 1, 0 and delivered at the third.
        if (it->polls_left-- <= 0) {
            out.push_back(it->answer);
            // erase returns the element after the removed one, so the loop must not advance again
            // in this branch.
            it = m_portal_pending.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
