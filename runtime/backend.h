// The private seam between the runtime and a platform. Game code never sees it.
// Two implementations: runtime/headless (deterministic, records everything) and
// runtime/web (Emscripten: WebGL, Web Audio, DOM input, localStorage).
// The runtime owns all game logic and state; a backend only moves bytes, pixels,
// samples and raw input events across the platform boundary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/draw_command.h"
#include "runtime/input_event.h"
#include "runtime/portal_op.h"
#include "runtime/system.h"

namespace rt {

class Fonts;
class Sprites;

// ---- The backend interface -------------------------------------------------

class Backend {
public:
    virtual ~Backend() = default;

    // Time and platform
    virtual double now_ms() = 0;                       // wall clock, ms since epoch
    virtual OsKind os_kind() = 0;
    virtual std::string language() = 0;                // primary subtag; "nb"/"nn" as "no"
    virtual void open_url(const std::string& url) = 0;
    virtual void end_game() = 0;
    virtual void show_message(const std::string& text) = 0;  // a platform message box, not waited for
    virtual int display_width() = 0;                   // the device screen
    virtual int display_height() = 0;
    virtual int window_width() = 0;                    // the browser window (CSS px)
    virtual int window_height() = 0;
    virtual double device_pixel_ratio() = 0;
    virtual void set_canvas_size(int w, int h) = 0;    // drawing-buffer size in device px
    virtual void set_canvas_position(double left, double top) = 0;  // CSS px

    // Storage: one entry per file name ("gamedata.ini" holds the INI text).
    virtual std::optional<std::string> load_file(const std::string& name) = 0;
    virtual bool save_file(const std::string& name, const std::string& data) = 0;
    virtual bool remove_file(const std::string& name) = 0;

    // Assets: read one file of the asset pack ("sprites.json", "rooms/menu.tmj").
    virtual std::optional<std::string> read_asset(const std::string& path) = 0;

    // Input: append raw events since the last poll; fill the pads' state.
    virtual void poll_input(std::vector<InputEvent>& out, PadState pads[4]) = 0;

    // Drawing: one call per drawn frame.
    virtual void present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands) = 0;

    // Audio. Sounds are registered once by index before playing. rt::Audio keeps the voice
    // table (the cap, the priorities, which voice gives way) and names every voice it starts;
    // a backend plays and stops the voices it is given.
    virtual void register_sound(int sound, const SoundDef& def) = 0;
    // False when the sound cannot play (unknown, or not made and not makeable now). The
    // priority is the table's, already acted on: a backend only records it.
    virtual bool start_voice(int voice, int sound, bool loop, int priority) = 0;
    virtual void stop_voice(int voice) = 0;
    virtual void stop_all_voices() = 0;
    // True until a one-shot has played to its end or the voice was stopped; a loop waiting
    // for its sound to be made counts as playing.
    virtual bool voice_playing(int voice) = 0;
    virtual void set_sound_gain(int sound, double gain) = 0;
    virtual void set_sound_pitch(int sound, double pitch) = 0;
    virtual void set_master_gain(double gain) = 0;

    // Page bridge. Only texts built into the program pass through it.
    virtual void page_define(const std::string& name, const std::vector<std::string>& params,
                             const std::string& body) = 0;
    virtual double page_call(const std::string& name, const std::vector<double>& args) = 0;
    virtual void page_run(const std::string& script) = 0;
    virtual void page_set_value(const std::string& name, double value) = 0;  // e.g. "mouse_x"

    // Portal advertising service.
    virtual void portal_call(PortalOp op) = 0;
    virtual void poll_portal(std::vector<PortalAnswer>& out) = 0;

    // Called by the runtime after every step with the step's length in ms
    // (1000 / room speed). The headless backend advances its clock by it so
    // that time-based code is deterministic; real platforms ignore it.
    virtual void step_finished(double step_ms) {}
    // The runtime has loaded its sprite and font tables (they live as long as it does): a
    // backend that draws from atlas pages reads its rects and page files there.
    virtual void use_asset_tables(const Sprites& sprites, const Fonts& fonts) {}
};

}  // namespace rt
