// The private seam between the runtime and a platform. Game code never sees it.
// Two implementations: runtime/headless (deterministic, records everything) and
// runtime/web (Emscripten: WebGL, Web Audio, DOM input, localStorage).
// The runtime owns all game logic and state; a backend only moves bytes, pixels,
// samples and raw input events across the platform boundary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// ---- Drawing -------------------------------------------------------------
// The runtime turns every draw call of a frame into a flat command list and
// hands it to the backend once per drawn frame. Coordinates are already in
// target pixels of the named surface (room coordinates minus the view for the
// application surface; overlay coordinates for the GUI layer).

enum class Surface : uint8_t { application, overlay };
enum class BlendMode : uint8_t { normal, additive };

struct DrawCommand {
    enum class Kind : uint8_t {
        sprite,        // sprite/frame at x,y with scale, angle, colour, alpha
        rect,          // filled axis-aligned rectangle x,y..x2,y2
        rect_outline,  // outline rectangle
        round_rect_outline,  // outline rounded rectangle, radius in a
        ellipse,       // filled ellipse inside x,y..x2,y2
        ellipse_outline,
        circle,        // filled circle centre x,y radius a
        triangle,      // filled triangle x,y x2,y2 x3,y3
        line,          // line x,y..x2,y2 width a
        text,          // UTF-8 text; layout already done by the runtime (glyphs)
        set_blend,     // blend mode for the commands that follow
    };
    Kind kind = Kind::sprite;
    Surface surface = Surface::application;
    BlendMode blend = BlendMode::normal;
    int sprite = -1;   // runtime sprite index (not the game's sprite number)
    int frame = 0;     // already wrapped into 0..frames-1
    int font = -1;     // runtime font index for text
    double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    double xscale = 1, yscale = 1, angle = 0;  // angle in degrees, counterclockwise
    double a = 0;                              // radius / line width
    uint32_t colour = 0xFFFFFF;                // 24-bit, blue in the high byte
    double alpha = 1;                          // already capped to 0..1
    std::string text;                          // for Kind::text (the original string)
    // For Kind::text: positioned glyphs (code point, pen position relative to
    // x,y before scale and rotation about x,y).
    struct Glyph { uint32_t codepoint; float gx, gy; };
    std::vector<Glyph> glyphs;
};

struct FrameSizes {
    int app_width = 1200, app_height = 720;          // application surface
    int overlay_width = 1200, overlay_height = 720;  // screen-overlay (GUI) layer
    uint32_t clear_colour = 0;
};

// ---- Input ---------------------------------------------------------------
// Raw events in the order they happened since the last poll. Key codes are the
// classic ones (Left 37, Up 38, Right 39, Down 40, Enter 13, Space 32, letters
// as ASCII capitals). Pointer positions are window pixels (device pixels).

struct InputEvent {
    enum class Kind : uint8_t {
        key_down, key_up,
        touch_down, touch_move, touch_up,   // touch points 0-3; id in `index`
        mouse_down, mouse_up, mouse_move,   // button in `index`: 0 left, 1 right
        mouse_leave,
        pad_connected, pad_disconnected,    // pad slot 0-3 in `index`
    };
    Kind kind = Kind::key_down;
    int index = 0;   // key code, touch id, mouse button or pad slot
    double x = 0, y = 0;
};

// Polled state of one gamepad in the standard layout.
struct PadState {
    bool connected = false;
    bool buttons[16] = {};
    double axes[4] = {};  // left stick x, y; right stick x, y
};

// ---- Audio ---------------------------------------------------------------

struct SoundDef;  // runtime/assets.h

// ---- Portal advertising service -------------------------------------------

enum class PortalOp : uint8_t {
    commercial_break, rewarded_break_coins, rewarded_break_double_coins,
    rewarded_break_revive, gameplay_start, gameplay_stop,
};

// One answer to a break. Backends deliver exactly one per break, and never
// inside the call that asked for it.
struct PortalAnswer {
    PortalOp op = PortalOp::commercial_break;
    bool watched = false;
    std::string kind;  // "RewardedBreak" for rewarded breaks
};

enum class OsKind : uint8_t { windows, macos, linux_os, ios, android, tvos };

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

    // Audio. Sounds are registered once by index before playing.
    virtual void register_sound(int sound, const SoundDef& def) = 0;
    virtual int play_sound(int sound, bool loop, int priority) = 0;  // voice id
    virtual void stop_sound(int sound) = 0;                           // every voice of it
    virtual void stop_all_sounds() = 0;
    virtual bool is_sound_playing(int sound) = 0;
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
};

}  // namespace rt
