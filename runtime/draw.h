// Drawing front end: the current drawing state and the calls that turn into the
// frame's DrawCommand list. Coordinates given to the calls are those of the pass
// (room coordinates in the draw passes, overlay coordinates in the screen
// overlay); the pass offset (view 0's position, or 0) is subtracted on the way
// into the list, so the commands hold target-surface pixels.
//
// Per frame: begin_frame(); for each pass set_target() and set_offset(); the
// drawing calls; then hand commands() (or take_commands()) to Backend::present.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/draw_command.h"
#include "runtime/sprites.h"
#include "runtime/text.h"

namespace rt {

struct DrawState {
    uint32_t colour = 0xFFFFFF;  // 24-bit, blue in the high byte
    double alpha = 1;            // as set (uncapped); capped when a command is made
    int font = 0;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    BlendMode blend = BlendMode::normal;
};

class Draw {
public:
    Draw(Sprites& sprites, Fonts& fonts);

    // ---- Frame (rtcore) ----
    // Starts a frame's command list (storage of the last frame is reused). State carries over.
    void begin_frame();
    // Surface the next commands go to.
    void set_target(Surface surface);
    Surface target() const;
    // Offset subtracted from every coordinate: view 0's position in room passes, 0 for the overlay.
    void set_offset(double x, double y);
    double offset_x() const;
    double offset_y() const;
    // Scale applied after the offset: the application surface's size over view 0's (1 for the
    // overlay), so that a view of another size fills the surface. Sizes scale too.
    void set_scale(double x, double y);
    // The commands made since begin_frame.
    const std::vector<DrawCommand>& commands() const;
    // Swaps the commands out into `out`; out's old elements are kept for reuse next frame.
    void take_commands(std::vector<DrawCommand>& out);
    // Sizes of the application surface and the overlay layer, and the clear colour.
    const FrameSizes& sizes() const;
    void set_app_size(int w, int h);
    void set_overlay_size(int w, int h);
    void set_clear_colour(uint32_t colour);

    // ---- State ----
    const DrawState& state() const;
    // Restores a state saved with state() (emits a blend change if it differs).
    void set_state(const DrawState& state);
    void set_colour(uint32_t colour);
    uint32_t colour() const;
    void set_alpha(double alpha);
    double alpha() const;
    void set_font(int font);
    int font() const;
    void set_halign(HAlign halign);
    HAlign halign() const;
    void set_valign(VAlign valign);
    VAlign valign() const;
    // Normal or additive blending for what follows.
    void set_blend(BlendMode mode);
    BlendMode blend() const;

    // ---- Sprites ----
    // A sprite's frame (floor of `frame` modulo the frame count) with its origin at x,y;
    // colour is the blend colour, alpha is capped to 0..1. `Sprites::none` draws nothing,
    // a missing sprite draws a magenta box.
    void sprite(int index, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double angle = 0, uint32_t colour = 0xFFFFFF, double alpha = 1);

    // ---- Shapes (current colour and alpha) ----
    // Rectangle x1,y1..x2,y2, filled or outline.
    void rect(double x1, double y1, double x2, double y2, bool outline = false);
    // Rounded-rectangle outline with corner radius r.
    void round_rect_outline(double x1, double y1, double x2, double y2, double r);
    // Ellipse inside the box x1,y1..x2,y2, filled or outline.
    void ellipse(double x1, double y1, double x2, double y2, bool outline = false);
    // Circle of radius r about x,y, filled or outline.
    void circle(double x, double y, double r, bool outline = false);
    // Triangle, filled or outline.
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline = false);
    // Line of the given width.
    void line(double x1, double y1, double x2, double y2, double width = 1);

    // ---- Text (current font and alignment) ----
    // Text in the current colour and alpha.
    void text(double x, double y, std::string_view s);
    // Text wrapped at width w (-1: none) with line separation sep (-1: the font's).
    void text_ext(double x, double y, std::string_view s, double sep, double w);
    // Text scaled and rotated (degrees, counterclockwise) about x,y.
    void text_transformed(double x, double y, std::string_view s, double xscale, double yscale, double angle);
    // Everything at once, with its own colour and alpha.
    void text_full(double x, double y, std::string_view s, double sep, double w, double xscale,
                   double yscale, double angle, uint32_t colour, double alpha);

private:
    DrawCommand& push(DrawCommand::Kind kind);
    // Empties a spent command list, keeping its texts' storage.
    void recycle(std::vector<DrawCommand>& commands);
    void emit_blend();
    double px(double x) const { return (x - m_off_x) * m_scale_x; }
    double py(double y) const { return (y - m_off_y) * m_scale_y; }
    void corners(DrawCommand& c, double x1, double y1, double x2, double y2) const;
    // A sprite or text at x,y, scaled and turned about it, in its own colour and alpha.
    void placed(DrawCommand& c, double x, double y, double xscale, double yscale, double angle,
                uint32_t colour, double alpha) const;

    Sprites& m_sprites;
    Fonts& m_fonts;
    DrawState m_state;
    Surface m_target = Surface::application;
    double m_off_x = 0, m_off_y = 0;
    double m_scale_x = 1, m_scale_y = 1;
    FrameSizes m_sizes;
    std::vector<DrawCommand> m_commands;
    // Earlier frames' text commands' storage, for this frame's texts.
    struct TextStorage {
        std::string text;
        std::vector<DrawCommand::Glyph> glyphs;
    };
    std::vector<TextStorage> m_text_storage;
};

// Alpha as drawn: capped to 0..1 (a non-number draws as 0).
double cap_alpha(double alpha);

}  // namespace rt
