// A drawn frame as the platform gets it: the runtime turns every draw call of a
// frame into a flat command list and hands it to the backend once per drawn
// frame. Coordinates are already in target pixels of the named surface (room
// coordinates minus the view for the application surface; overlay coordinates
// for the GUI layer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/screen.h"

namespace rt {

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
    int app_width = k_screen_width, app_height = k_screen_height;          // application surface
    int overlay_width = k_screen_width, overlay_height = k_screen_height;  // screen-overlay (GUI) layer
    uint32_t clear_colour = 0;
};

}  // namespace rt
