#include "runtime/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "runtime/log.h"
#include "runtime/synth.h"
#include "runtime/web/web_js.h"

namespace rt {
namespace {

constexpr int k_sample_rate = 44100;
constexpr int k_max_events = 256;
// Sound synthesis shares the frame with the game: on a phone a frame has ~16 ms and
// the game and the browser need most of it, so whatever the caller offers, a frame
// spends at most this on making sounds (a music loop takes ~20 frames of it).
constexpr double k_max_synth_ms = 1.5;
// Units of synthesis (samples of one note) between looks at the clock: ~0.05 ms.
constexpr size_t k_synth_chunk = 2048;
// Samples copied to the page at a time: 256 KB, ~0.1 ms.
constexpr size_t k_handover_samples = 65536;
// A one-shot asked to play before it is made is made at once if it lasts at most this
// (every effect: a few ms, once, and only in the first frames after loading, before the
// shortest-first queue has reached it); a longer one-shot is dropped, being late anyway.
constexpr double k_make_at_once_s = 1.5;

// A string the browser side allocated, taken over and freed.
std::optional<std::string> take_string(char* p) {
    if (!p) return std::nullopt;
    std::string s(p);
    std::free(p);
    return s;
}

}  // namespace

WebBackend::WebBackend(AssetPack pack, const char* canvas_selector)
    : m_pack(std::move(pack)), m_canvas(canvas_selector) {
    web_init(canvas_selector);
    m_event_buffer.resize(size_t(k_max_events) * 4);
}

void WebBackend::start_graphics() {
    if (m_graphics) return;
    m_graphics = true;
    if (!m_sprites || !m_fonts) {
        log_message("the graphics start before the runtime has its sprite and font tables");
        return;
    }
    if (m_renderer.init(m_canvas.c_str())) {
        if (!m_pack.find("sprites.json")) log_message("the asset pack has no sprites.json");
        m_renderer.load([this](const std::string& path) { return m_pack.find(path); }, *m_sprites, *m_fonts);
    }
}

void WebBackend::use_asset_tables(const Sprites& sprites, const Fonts& fonts) {
    m_sprites = &sprites;
    m_fonts = &fonts;
}

WebBackend::CanvasRect WebBackend::canvas_rect() {
    double r[4] = {};
    web_canvas_rect(r);
    m_canvas_w = int(r[0]);
    m_canvas_h = int(r[1]);
    return {m_canvas_w, m_canvas_h, r[2], r[3]};
}

// ---- Time and platform ----------------------------------------------------

double WebBackend::now_ms() { return web_now_ms(); }

OsKind WebBackend::os_kind() {
    // The browser's user agent stays for the page's life; the game asks every step.
    if (!m_os) {
        int k = web_os_kind();
        m_os = k >= 0 && k <= int(OsKind::tvos) ? OsKind(k) : OsKind::linux_os;
    }
    return *m_os;
}

std::string WebBackend::language() { return take_string(web_language()).value_or("en"); }

void WebBackend::open_url(const std::string& url) { web_open_url(url.c_str()); }

void WebBackend::show_message(const std::string& text) { web_show_message(text.c_str()); }

void WebBackend::end_game() {
    // A page cannot close a tab it did not open; the game simply stays. Nothing is wrong, so a note.
    log_note("end of game asked for; a web page keeps running");
}

int WebBackend::display_width() { return web_display_width(); }
int WebBackend::display_height() { return web_display_height(); }
int WebBackend::window_width() { return web_window_width(); }
int WebBackend::window_height() { return web_window_height(); }
double WebBackend::device_pixel_ratio() { return web_device_pixel_ratio(); }
// From the game's first sizing or placing on, the page's fit stops, and the drawing buffer
// is whatever size the game gave last.
void WebBackend::set_canvas_size(int w, int h) {
    m_canvas_w = std::max(1, w);
    m_canvas_h = std::max(1, h);
    m_game_fits = m_canvas_known = true;
    web_set_canvas_size(m_canvas_w, m_canvas_h);
}
void WebBackend::set_canvas_position(double left, double top) {
    m_game_fits = true;
    web_set_canvas_position(left, top);
}

// ---- Storage ----------------------------------------------------------------

std::optional<std::string> WebBackend::load_file(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return take_string(web_storage_load(name.c_str()));
}

bool WebBackend::save_file(const std::string& name, const std::string& data) {
    if (name.empty()) return false;
    return web_storage_save(name.c_str(), data.c_str(), int(data.size())) != 0;
}

bool WebBackend::remove_file(const std::string& name) {
    return !name.empty() && web_storage_remove(name.c_str()) != 0;
}

std::optional<std::string> WebBackend::read_asset(const std::string& path) {
    auto bytes = m_pack.find(path);
    if (!bytes) return std::nullopt;
    return std::string(*bytes);
}

// ---- Input -------------------------------------------------------------------

void WebBackend::poll_input(std::vector<InputEvent>& out, PadState pads[4]) {
    // Pads first: their poll queues the connect and disconnect events.
    web_pads_poll(m_pad_buffer);
    for (int p = 0; p < 4; ++p) {
        const double* src = m_pad_buffer + p * 21;
        PadState& s = pads[p];
        s.connected = src[0] > 0.5;
        for (int b = 0; b < 16; ++b) s.buttons[b] = src[1 + b] > 0.5;
        for (int a = 0; a < 4; ++a) s.axes[a] = src[17 + a];
    }
    for (;;) {
        int n = web_input_take(m_event_buffer.data(), k_max_events);
        for (int i = 0; i < n; ++i) {
            const double* e = &m_event_buffer[size_t(i) * 4];
            int kind = int(e[0]);
            if (kind < 0 || kind > int(InputEvent::Kind::pad_disconnected)) continue;
            InputEvent ev;
            ev.kind = InputEvent::Kind(kind);
            ev.index = int(e[1]);
            ev.x = e[2];
            ev.y = e[3];
            out.push_back(ev);
        }
        if (n < k_max_events) break;
    }
}

// ---- Drawing -------------------------------------------------------------------

void WebBackend::present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands) {
    double begin = emscripten_get_now();
    if (!m_game_fits || !m_canvas_known) {
        if (!m_game_fits) web_fit_canvas(sizes.app_width, sizes.app_height);
        m_canvas_w = web_canvas_width();
        m_canvas_h = web_canvas_height();
        m_canvas_known = m_game_fits;
    }
    m_frame_shown = m_renderer.present(sizes, commands, m_canvas_w, m_canvas_h) || !m_renderer.drawing();
    m_present_ms = emscripten_get_now() - begin;
}

// ---- Audio -------------------------------------------------------------------------

WebBackend::Sound* WebBackend::sound(int index) {
    if (index < 0 || index >= int(m_sounds.size())) return nullptr;
    return &m_sounds[size_t(index)];
}

void WebBackend::register_sound(int index, const SoundDef& def) {
    if (index < 0) return;
    if (index >= int(m_sounds.size())) m_sounds.resize(size_t(index) + 1);
    Sound& s = m_sounds[size_t(index)];
    s = Sound{};
    s.def = def;
    s.length_s = def.duration;
}

// Loops already asked for come first (they start when made), then the shortest sound:
// effects are needed at once and cost little, music is made over the next frames.
int WebBackend::next_to_make() const {
    int best = -1;
    bool best_waited = false;
    for (size_t i = 0; i < m_sounds.size(); ++i) {
        const Sound& s = m_sounds[i];
        if (!pending(s)) continue;
        const bool waited = std::any_of(m_voices.begin(), m_voices.end(),
                                        [&](const Voice& v) { return v.sound == int(i) && !v.started; });
        if (best < 0 || (waited && !best_waited) ||
            (waited == best_waited && s.def.duration < m_sounds[size_t(best)].def.duration)) {
            best = int(i);
            best_waited = waited;
        }
    }
    return best;
}

bool WebBackend::make_pcm(int index, size_t work) {
    Sound* s = sound(index);
    if (!s || s->failed) return false;
    if (s->made) return true;
    // Sliced, each call does one step: reading the definition, rendering, or handing over.
    const bool sliced = work != SIZE_MAX;
    if (!s->job && s->pcm.empty()) {
        std::string error;
        s->job = SynthJob::start(s->def.definition, k_sample_rate, &error);
        if (!s->job) {
            log_message("sound " + s->def.name + " cannot be made: " + error);
            s->failed = true;
            // Loops waiting for it would count as playing for ever.
            std::erase_if(m_voices, [&](const Voice& v) { return v.sound == index && !v.started; });
            return false;
        }
        if (sliced) return false;
    }
    if (s->job) {
        if (!s->job->render(work)) return false;
        s->pcm = s->job->take();
        s->job.reset();
        s->handed = 0;
        if (sliced) return false;
    }
    // Copying a music loop to the page at once would take milliseconds too.
    const size_t total = s->pcm.size();
    const size_t n = !sliced ? total - s->handed : std::min(k_handover_samples, total - s->handed);
    web_audio_register(index, s->pcm.data() + s->handed, int(n), int(s->handed), int(total), k_sample_rate);
    s->handed += n;
    if (s->handed < total) return false;
    sound_made(index);
    return true;
}

void WebBackend::sound_made(int index) {
    Sound& s = m_sounds[size_t(index)];
    s.made = true;
    s.length_s = double(s.pcm.size()) / k_sample_rate;
    s.pcm = {};  // the page holds the only copy from now on
    const double now = emscripten_get_now();
    for (Voice& v : m_voices) {
        if (v.sound != index || v.started) continue;
        v.started = true;
        v.since_ms = now;
        web_audio_start(v.id, index, v.loop ? 1 : 0, v.rate);
    }
}

void WebBackend::synthesise_pending(double budget_ms) {
    const double start = emscripten_get_now();
    const double budget = std::min(budget_ms, k_max_synth_ms);
    // Buffers first: they are the last step before a sound can play.
    while (emscripten_get_now() - start < budget / 2 && web_audio_prepare(int(k_handover_samples))) {}
    int index = -1;
    enum class Step { none, read, render, hand_over } last = Step::none;
    while (emscripten_get_now() - start < budget) {
        // Each call chooses afresh, so a loop asked for meanwhile goes first; a sound
        // left half made keeps its job for later.
        if (index < 0 || !pending(m_sounds[size_t(index)])) index = next_to_make();
        if (index < 0) return;
        // A step of another kind begins only early in the slice: reading a definition is
        // not sliced (~0.5 ms for music), and the first run of each kind costs the
        // browser a millisecond or more to compile.
        const Sound& next = m_sounds[size_t(index)];
        const Step step = next.job ? Step::render : !next.pcm.empty() ? Step::hand_over : Step::read;
        if (step != last && last != Step::none && emscripten_get_now() - start > budget / 4) return;
        last = step;
        make_pcm(index, k_synth_chunk);
    }
}

bool WebBackend::finished(const Voice& v, double now) const {
    if (v.loop) return false;
    double length = m_sounds[size_t(v.sound)].length_s;
    return v.position_s + (now - v.since_ms) / 1000.0 * v.rate >= length;
}

// rt::Audio has made room for the voice; the priority is its business.
bool WebBackend::start_voice(int voice, int index, bool loop, int priority) {
    Sound* s = sound(index);
    if (!s || s->failed || (!s->made && !pending(*s))) return false;
    bool ready = s->made;
    if (!ready && !loop) {
        if (s->def.duration > k_make_at_once_s) return false;
        ready = make_pcm(index, SIZE_MAX);
        if (!ready) return false;
    }
    Voice v;
    v.id = voice;
    v.sound = index;
    v.loop = loop;
    v.since_ms = emscripten_get_now();
    v.rate = s->pitch;
    v.started = ready;
    m_voices.push_back(v);
    // A loop asked for before its sound is made waits for it (see sound_made), and is made next.
    if (ready) web_audio_start(v.id, index, loop ? 1 : 0, v.rate);
    return true;
}

void WebBackend::stop_voice(int voice) {
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == m_voices.end()) return;
    web_audio_stop(voice);
    m_voices.erase(it);
}

void WebBackend::stop_all_voices() {
    while (!m_voices.empty()) {
        web_audio_stop(m_voices.back().id);
        m_voices.pop_back();
    }
}

bool WebBackend::voice_playing(int voice) {
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == m_voices.end()) return false;
    if (!finished(*it, emscripten_get_now())) return true;
    m_voices.erase(it);
    return false;
}

void WebBackend::set_sound_gain(int index, double gain) {
    Sound* s = sound(index);
    if (!s) return;
    s->gain = std::clamp(gain, 0.0, 1.0);
    web_audio_sound_gain(index, s->gain);
}

void WebBackend::set_sound_pitch(int index, double pitch) {
    Sound* s = sound(index);
    if (!s || !(pitch > 0)) return;
    s->pitch = pitch;
    double now = emscripten_get_now();
    for (Voice& v : m_voices) {
        if (v.sound != index) continue;
        v.position_s += (now - v.since_ms) / 1000.0 * v.rate;
        v.since_ms = now;
        v.rate = pitch;
        web_audio_voice_rate(v.id, pitch);
    }
}

bool WebBackend::audio_running() const { return web_audio_running() != 0; }

void WebBackend::set_master_gain(double gain) { web_audio_master(std::clamp(gain, 0.0, 1.0)); }

// ---- Page bridge -----------------------------------------------------------------------

void WebBackend::page_define(const std::string& name, const std::vector<std::string>& params,
                             const std::string& body) {
    std::string joined;
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) joined += '\n';
        joined += params[i];
    }
    web_page_define(name.c_str(), joined.c_str(), body.c_str());
}

double WebBackend::page_call(const std::string& name, const std::vector<double>& args) {
    return web_page_call(name.c_str(), args.data(), int(args.size()));
}

void WebBackend::page_run(const std::string& script) { web_page_run(script.c_str()); }

void WebBackend::page_set_value(const std::string& name, double value) { web_page_set_value(name.c_str(), value); }

// ---- Portal ------------------------------------------------------------------------------

void WebBackend::portal_call(PortalOp op) {
    m_portal_asked = true;
    web_portal_call(int(op));
}

void WebBackend::poll_portal(std::vector<PortalAnswer>& out) {
    // Answers only ever come to calls: nothing to take before the first.
    if (!m_portal_asked) return;
    auto text = take_string(web_portal_take());
    if (!text) return;
    nlohmann::json answers = nlohmann::json::parse(*text, nullptr, false);
    if (!answers.is_array()) return;
    for (const auto& a : answers) {
        if (!a.is_object() || !a.contains("op") || !a["op"].is_number_integer()) continue;
        int64_t op = a["op"].get<int64_t>();
        if (op < 0 || op > int(PortalOp::gameplay_stop)) continue;
        PortalAnswer answer;
        answer.op = PortalOp(op);
        answer.watched = a.contains("watched") && a["watched"].is_boolean() && a["watched"].get<bool>();
        answer.kind = a.contains("kind") && a["kind"].is_string() ? a["kind"].get<std::string>() : "";
        out.push_back(std::move(answer));
    }
}

}  // namespace rt
