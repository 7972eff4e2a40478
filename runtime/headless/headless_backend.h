// The deterministic backend for tests, benchmarks and the headless runner.
// Nothing here touches a real device: the clock is set or advanced by steps,
// files live in memory (optionally mirrored to a directory or one save-file
// path), input is scripted, and every draw, sound, page and portal call is
// recorded for tests to inspect.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/backend.h"

namespace rt {

class HeadlessBackend final : public Backend {
public:
    // ---- Records
    // One audio call: a voice started (play) or stopped (stop), every voice stopped, a gain or pitch set.
    struct SoundCall {
        enum class Kind : uint8_t { play, stop, stop_all, gain, pitch, master_gain };
        Kind kind = Kind::play;
        int sound = -1, voice = -1, priority = 0;
        bool loop = false;
        double value = 0;  // gain or pitch
    };
    struct Voice { int id = 0, sound = -1; bool loop = false; int priority = 0; double started_ms = 0; };
    struct PageDefinition { std::string name; std::vector<std::string> params; std::string body; };
    struct PageCall { std::string name; std::vector<double> args; };
    // How the fake portal answers breaks.
    struct PortalBehaviour {
        bool answer = true;   // false: never answer
        bool watched = true;  // false: the video was not watched to its end
        int delay_polls = 0;  // answer at the (1 + delay)th poll after the call
        int copies = 1;       // >1: answer the same break several times (a faulty portal)
    };

    HeadlessBackend();

    // ---- Clock and platform (settable)
    void set_time_ms(double ms) { m_now = ms; }
    void advance_ms(double ms) { m_now += ms; }
    // Advance the clock by one step at the room speed (1000 / speed ms).
    void advance_frame(double room_speed) { m_now += 1000.0 / room_speed; }
    void set_os(OsKind os) { m_os = os; }
    void set_language(const std::string& code) { m_language = code; }
    void set_display_size(int w, int h) { m_display_w = w; m_display_h = h; }
    // Changing the window size also raises the page's resize flag.
    void set_window_size(int w, int h);
    void set_device_pixel_ratio(double dpr) { m_dpr = dpr; }
    const std::vector<std::string>& opened_urls() const { return m_urls; }
    // Texts shown in the platform's message box, in order.
    const std::vector<std::string>& shown_messages() const { return m_messages; }
    bool game_ended() const { return m_ended; }
    int canvas_width() const { return m_canvas_w; }
    int canvas_height() const { return m_canvas_h; }
    double canvas_left() const { return m_canvas_left; }
    double canvas_top() const { return m_canvas_top; }

    // ---- Storage
    // Mirror every file to this directory (read from it, write through to it).
    void set_storage_dir(const std::filesystem::path& dir) { m_storage_dir = dir; }
    // Keep "gamedata.ini" in this one file (the runner's save option).
    void set_save_file(const std::filesystem::path& path) { m_save_file = path; }
    // Files in memory, by name (what was stored, whether or not it is also mirrored).
    const std::map<std::string, std::string>& files() const { return m_files; }
    int save_count() const { return m_save_count; }
    // A file name that may not become a path outside the storage (no separators, no "..").
    static bool is_plain_name(const std::string& name);

    // ---- Assets
    // Directories searched in order (the build's generated assets first, then the source assets).
    void add_asset_dir(const std::filesystem::path& dir) { m_asset_dirs.push_back(dir); }
    // Serve this text for an asset path before the directories (tests).
    void set_asset(const std::string& path, const std::string& text) { m_assets[path] = text; }

    // ---- Scripted input, delivered at the next poll
    void queue_event(const InputEvent& event) { m_events.push_back(event); }
    void key_down(int key);
    void key_up(int key);
    void mouse_down(int button, double x, double y);
    void mouse_up(int button, double x, double y);
    void mouse_move(double x, double y);
    void mouse_leave();
    void touch_down(int point, double x, double y);
    void touch_move(int point, double x, double y);
    void touch_up(int point, double x, double y);
    // Connecting a pad sets its state and queues the discovered event; disconnecting clears it and queues lost.
    void pad_connect(int pad);
    void pad_disconnect(int pad);
    void set_pad_button(int pad, int button, bool held);
    void set_pad_axis(int pad, int axis, double value);

    // ---- Drawing
    const std::vector<DrawCommand>& last_frame() const { return m_last_frame; }
    const FrameSizes& last_sizes() const { return m_last_sizes; }
    int frames_presented() const { return m_presented; }

    // ---- Audio
    const std::vector<SoundCall>& sound_calls() const { return m_sound_calls; }
    void clear_sound_calls() { m_sound_calls.clear(); }
    // Voices still playing at the current clock.
    std::vector<Voice> voices();
    double sound_gain(int sound) const;
    double sound_pitch(int sound) const;
    double master_gain() const { return m_master_gain; }
    const SoundDef* registered_sound(int sound) const;

    // ---- Page bridge
    // Answer calls of this (defined) page function with a fixed number.
    void set_page_answer(const std::string& name, double value) { m_page_answers[name] = value; }
    const std::vector<PageDefinition>& page_definitions() const { return m_page_defs; }
    const std::vector<PageCall>& page_calls() const { return m_page_calls; }
    const std::vector<std::string>& page_scripts() const { return m_page_runs; }
    // The last number handed to the page under that name.
    std::optional<double> page_value(const std::string& name) const;
    bool page_defined(const std::string& name) const;

    // ---- Portal
    void set_portal_behaviour(const PortalBehaviour& behaviour) { m_portal = behaviour; }
    // Queue a raw answer for the next poll (duplicate or stray answers in tests).
    void queue_portal_answer(const PortalAnswer& answer) { m_portal_ready.push_back(answer); }
    const std::vector<PortalOp>& portal_calls() const { return m_portal_calls; }

    // ---- Backend
    double now_ms() override { return m_now; }
    OsKind os_kind() override { return m_os; }
    std::string language() override { return m_language; }
    void open_url(const std::string& url) override { m_urls.push_back(url); }
    void end_game() override { m_ended = true; }
    void show_message(const std::string& text) override { m_messages.push_back(text); }
    int display_width() override { return m_display_w; }
    int display_height() override { return m_display_h; }
    int window_width() override { return m_window_w; }
    int window_height() override { return m_window_h; }
    double device_pixel_ratio() override { return m_dpr; }
    void set_canvas_size(int w, int h) override { m_canvas_w = w; m_canvas_h = h; }
    void set_canvas_position(double left, double top) override { m_canvas_left = left; m_canvas_top = top; }
    std::optional<std::string> load_file(const std::string& name) override;
    bool save_file(const std::string& name, const std::string& data) override;
    bool remove_file(const std::string& name) override;
    std::optional<std::string> read_asset(const std::string& path) override;
    void poll_input(std::vector<InputEvent>& out, PadState pads[4]) override;
    void present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands) override;
    void register_sound(int sound, const SoundDef& def) override;
    bool start_voice(int voice, int sound, bool loop, int priority) override;
    void stop_voice(int voice) override;
    void stop_all_voices() override;
    bool voice_playing(int voice) override;
    void set_sound_gain(int sound, double gain) override;
    void set_sound_pitch(int sound, double pitch) override;
    void set_master_gain(double gain) override;
    void page_define(const std::string& name, const std::vector<std::string>& params,
                     const std::string& body) override;
    double page_call(const std::string& name, const std::vector<double>& args) override;
    void page_run(const std::string& script) override;
    void page_set_value(const std::string& name, double value) override;
    void portal_call(PortalOp op) override;
    void poll_portal(std::vector<PortalAnswer>& out) override;
    void step_finished(double step_ms) override { m_now += step_ms; }

private:
    struct SoundSlot { SoundDef def; double gain = 1, pitch = 1; bool registered = false; };
    struct PortalPending { PortalAnswer answer; int polls_left; };
    std::optional<std::filesystem::path> disk_path(const std::string& name) const;
    SoundSlot* slot(int sound);
    void drop_finished_voices();

    double m_now = 1.7e12;
    OsKind m_os = OsKind::linux_os;
    std::string m_language = "en";
    int m_display_w = 1920, m_display_h = 1080;
    int m_window_w = 1920, m_window_h = 1080;
    double m_dpr = 1;
    bool m_resized = false;
    std::vector<std::string> m_urls;
    std::vector<std::string> m_messages;
    bool m_ended = false;
    int m_canvas_w = 0, m_canvas_h = 0;
    double m_canvas_left = 0, m_canvas_top = 0;

    std::map<std::string, std::string> m_files;
    std::optional<std::filesystem::path> m_storage_dir, m_save_file;
    int m_save_count = 0;

    std::vector<std::filesystem::path> m_asset_dirs;
    std::map<std::string, std::string> m_assets;

    std::vector<InputEvent> m_events;
    PadState m_pads[4];

    std::vector<DrawCommand> m_last_frame;
    FrameSizes m_last_sizes;
    int m_presented = 0;

    std::vector<SoundSlot> m_sounds;
    std::vector<Voice> m_voices;
    std::vector<SoundCall> m_sound_calls;
    double m_master_gain = 1;

    std::vector<PageDefinition> m_page_defs;
    std::vector<PageCall> m_page_calls;
    std::vector<std::string> m_page_runs;
    std::map<std::string, double> m_page_values;
    std::map<std::string, double> m_page_answers;

    PortalBehaviour m_portal;
    std::vector<PortalOp> m_portal_calls;
    std::vector<PortalPending> m_portal_pending;
    std::vector<PortalAnswer> m_portal_ready;
};

}  // namespace rt
