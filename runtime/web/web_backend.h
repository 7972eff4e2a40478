// The browser backend: WebGL drawing, Web Audio, DOM input and gamepads,
// localStorage files, the page bridge and the portal, over the page script in
// runtime/web/web_library.js. Assets come from the downloaded pack.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/backend.h"
#include "runtime/synth.h"
#include "runtime/web/asset_pack.h"
#include "runtime/web/web_renderer.h"

namespace rt {

class WebBackend final : public Backend {
public:
    // Takes the opened pack; the canvas is found by CSS selector.
    WebBackend(AssetPack pack, const char* canvas_selector);

    // Makes the WebGL context and starts loading the atlas pages: late in the start, as a newly
    // started browser readies its graphics meanwhile and the context would wait for that.
    void start_graphics();
    // True once the graphics are started: frames may be drawn (those whose pages are in show).
    bool ready() const { return m_graphics; }
    // True when the last present() put its frame on the canvas, or nothing ever can (no WebGL).
    bool frame_shown() const { return m_frame_shown; }
    // Makes sounds registered but not yet made, a slice within the time budget (at most
    // k_max_synth_ms) per call; meant for the end of every frame.
    void synthesise_pending(double budget_ms);
    // True once the browser lets the page make sound.
    bool audio_running() const;
    // Draw calls of the last drawn frame, and the CPU time present() took for it.
    int draw_calls() const { return m_renderer.draw_calls(); }
    double present_ms() const { return m_present_ms; }
    // Where the canvas is: drawing-buffer size (device px), top-left (CSS px) where
    // set_canvas_position counts from: the padding edge of the element holding it.
    struct CanvasRect { int width = 0, height = 0; double left = 0, top = 0; };
    CanvasRect canvas_rect();

    // ---- Backend
    double now_ms() override;
    OsKind os_kind() override;
    std::string language() override;
    void open_url(const std::string& url) override;
    void end_game() override;
    void show_message(const std::string& text) override;
    int display_width() override;
    int display_height() override;
    int window_width() override;
    int window_height() override;
    double device_pixel_ratio() override;
    void set_canvas_size(int w, int h) override;
    void set_canvas_position(double left, double top) override;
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
    void use_asset_tables(const Sprites& sprites, const Fonts& fonts) override;

private:
    // A voice's place in its sound is tracked here, so that "is it playing"
    // answers the same whether or not the browser lets us make sound yet.
    struct Voice {
        int id = 0, sound = -1;
        bool loop = false;
        double position_s = 0;  // buffer seconds played up to `since_ms`
        double since_ms = 0;
        double rate = 1;
        bool started = true;    // false: a loop waiting for its sound to be made
    };
    struct Sound {
        SoundDef def;
        double length_s = 0;  // of the made PCM; the definition's duration until then
        double gain = 1, pitch = 1;
        bool made = false, failed = false;
        std::optional<SynthJob> job;  // begun, not finished
        std::vector<float> pcm;       // finished, being handed to the page
        size_t handed = 0;            // samples of it the page has
    };

    Sound* sound(int index);
    bool pending(const Sound& s) const { return !s.made && !s.failed && !s.def.definition.empty(); }
    int next_to_make() const;
    // Renders up to `work` units of a sound's synthesis, or hands the page the next part of
    // the finished samples (all of it at once: SIZE_MAX); true once the page has it all.
    bool make_pcm(int index, size_t work);
    void sound_made(int index);
    bool finished(const Voice& v, double now) const;

    AssetPack m_pack;
    std::string m_canvas;
    WebRenderer m_renderer;
    bool m_graphics = false;
    bool m_frame_shown = false;
    double m_present_ms = 0;
    std::optional<OsKind> m_os;
    const Sprites* m_sprites = nullptr;  // the runtime's tables (use_asset_tables)
    const Fonts* m_fonts = nullptr;
    bool m_portal_asked = false;
    // The canvas's drawing buffer as last read or set; known for good once the game sizes it.
    int m_canvas_w = 0, m_canvas_h = 0;
    bool m_game_fits = false, m_canvas_known = false;
    std::vector<double> m_event_buffer;
    double m_pad_buffer[4 * 21] = {};

    std::vector<Sound> m_sounds;
    std::vector<Voice> m_voices;
};

}  // namespace rt
