/*
 * Records each draw call as a command in a flat list, stamped on creation with the surface, blend
 * mode, colour and alpha then in force, so later state changes leave earlier commands alone. The
 * drawing calls take a fresh command from push and fill in its geometry, with px and py
 * subtracting the pass offset before scaling. Target, offset and scale therefore have to be set
 * before the calls they should affect. Text buffers circulate: recycle collects them from spent
 * lists and text_full hands them out again.
 */
#include "runtime/draw.h"

#include <cmath>
#include <utility>

namespace rt {

namespace {

// The missing-sprite box: loud enough to notice in play and in recordings.
constexpr uint32_t k_placeholder_colour = 0xFF00FF;
// Commands a typical frame makes; the list grows past it once and then stays.
constexpr size_t k_initial_commands = 1024;

}  // namespace

double cap_alpha(double alpha) {
    if (!(alpha >= 0)) return 0;  // negatives and NaN
    return alpha > 1 ? 1 : alpha;
}

Draw::Draw(Sprites& sprites, Fonts& fonts) : m_sprites(sprites), m_fonts(fonts) {
    m_commands.reserve(k_initial_commands);
}

// ---- Frame ----

void Draw::begin_frame() {
    // Has to come before the blend command, which would otherwise be cleared along with the old
    // list.
    recycle(m_commands);
    // Backends start every frame in normal blending; keep the list self-contained.
    if (m_state.blend != BlendMode::normal) emit_blend();
}

void Draw::set_target(Surface surface) { m_target = surface; }
Surface Draw::target() const { return m_target; }

void Draw::set_offset(double x, double y) {
    m_off_x = x;
    m_off_y = y;
}

void Draw::set_scale(double x, double y) {
    // Zero, negative and NaN scales fall back to 1, so geometry neither collapses nor flips. With
    // offset 40 and scale 2, x = 100 lands at (100 - 40) * 2 = 120.
    m_scale_x = x > 0 ? x : 1;
    m_scale_y = y > 0 ? y : 1;
}

double Draw::offset_x() const { return m_off_x; }
double Draw::offset_y() const { return m_off_y; }

const std::vector<DrawCommand>& Draw::commands() const { return m_commands; }

void Draw::take_commands(std::vector<DrawCommand>& out) {
    // The caller's old list becomes the new m_commands and is emptied at once, so its text buffers
    // and capacity are reused. Anything still needed from `out` must be read before this call. The
    // fresh list has no leading blend command; only begin_frame adds that.
    std::swap(m_commands, out);
    recycle(m_commands);
}

void Draw::recycle(std::vector<DrawCommand>& commands) {
    // Only text commands hold storage worth keeping: the rest are plain values.
    for (DrawCommand& c : commands)
        if (c.kind == DrawCommand::Kind::text) m_text_storage.push_back({std::move(c.text), std::move(c.glyphs)});
    // clear() keeps the vector's capacity, so the next frame can fill it without allocating.
    commands.clear();
}

const FrameSizes& Draw::sizes() const { return m_sizes; }

void Draw::set_app_size(int w, int h) {
    m_sizes.app_width = w;
    m_sizes.app_height = h;
}

void Draw::set_overlay_size(int w, int h) {
    m_sizes.overlay_width = w;
    m_sizes.overlay_height = h;
}

void Draw::set_clear_colour(uint32_t colour) { m_sizes.clear_colour = colour & 0xFFFFFF; }

// The returned reference points into m_commands and dies with the next push, which may move the
// elements. Fill the command completely before making another.
DrawCommand& Draw::push(DrawCommand::Kind kind) {
    DrawCommand& c = m_commands.emplace_back();
    c.kind = kind;
    c.surface = m_target;
    c.blend = m_state.blend;
    // Masked again because set_state copies a whole DrawState and can bring in bits above the 24
    // colour bits.
    c.colour = m_state.colour & 0xFFFFFF;
    c.alpha = cap_alpha(m_state.alpha);
    return c;
}

// The new mode travels in the blend field that push copies from m_state, so m_state.blend must be
// updated before this is called.
void Draw::emit_blend() { push(DrawCommand::Kind::set_blend); }

// Corners are converted in the order given, not sorted: a box with x1 > x2 reaches the backend
// with x > x2.
void Draw::corners(DrawCommand& c, double x1, double y1, double x2, double y2) const {
    c.x = px(x1);
    c.y = py(y1);
    c.x2 = px(x2);
    c.y2 = py(y2);
}

void Draw::placed(DrawCommand& c, double x, double y, double xscale, double yscale, double angle,
                  uint32_t colour, double alpha) const {
    c.x = px(x);
    c.y = py(y);
    c.xscale = xscale * m_scale_x;
    c.yscale = yscale * m_scale_y;
    c.angle = angle;
    // Replaces the colour and alpha that push took from the current state; callers that want the
    // state's values pass them in.
    c.colour = colour & 0xFFFFFF;
    c.alpha = cap_alpha(alpha);
}

// ---- State ----

const DrawState& Draw::state() const { return m_state; }

void Draw::set_state(const DrawState& state) {
    // The old mode is read before the overwrite, since the comparison below decides whether the
    // list needs a blend command.
    BlendMode old = m_state.blend;
    m_state = state;
    if (m_state.blend != old) emit_blend();
}

void Draw::set_colour(uint32_t colour) { m_state.colour = colour & 0xFFFFFF; }
uint32_t Draw::colour() const { return m_state.colour; }
void Draw::set_alpha(double alpha) { m_state.alpha = alpha; }
double Draw::alpha() const { return m_state.alpha; }
void Draw::set_font(int font) { m_state.font = font; }
int Draw::font() const { return m_state.font; }
void Draw::set_halign(HAlign halign) { m_state.halign = halign; }
HAlign Draw::halign() const { return m_state.halign; }
void Draw::set_valign(VAlign valign) { m_state.valign = valign; }
VAlign Draw::valign() const { return m_state.valign; }

void Draw::set_blend(BlendMode mode) {
    if (mode == m_state.blend) return;
    m_state.blend = mode;
    emit_blend();
}

BlendMode Draw::blend() const { return m_state.blend; }

// ---- Sprites ----

void Draw::sprite(int index, double frame, double x, double y, double xscale, double yscale, double angle,
                  uint32_t colour, double alpha) {
    if (index == Sprites::none) return;
    if (m_sprites.is_placeholder(index)) {
        m_sprites.report_bad_index(index);
        // The box covers what the placeholder sprite would cover unrotated. With width 32, xorigin
        // 16, xscale 2 and x = 100 it runs from 100 - 32 = 68 to 100 + 32 = 132. Frame, angle and
        // the caller's colour play no part.
        const SpriteDef& d = m_sprites.def(Sprites::placeholder);
        DrawCommand& c = push(DrawCommand::Kind::rect);
        c.x = px(x - d.xorigin * xscale);
        c.y = py(y - d.yorigin * yscale);
        c.x2 = px(x + (d.width - d.xorigin) * xscale);
        c.y2 = py(y + (d.height - d.yorigin) * yscale);
        c.colour = k_placeholder_colour;
        c.alpha = cap_alpha(alpha);
        return;
    }
    DrawCommand& c = push(DrawCommand::Kind::sprite);
    c.sprite = index;
    // A frame already in range needs no wrapping (the floor of a non-negative number is its truncation).
    const int frames = m_sprites.frames(index);
    // Frame 2.7 of 4 becomes 2 directly. Negative, too large and NaN frames fail the test and go
    // to wrap_frame, so the cast only sees values that fit an int.
    c.frame = frame >= 0 && frame < frames ? static_cast<int>(frame) : wrap_frame(frame, frames);
    placed(c, x, y, xscale, yscale, angle, colour, alpha);
}

// ---- Shapes ----

void Draw::rect(double x1, double y1, double x2, double y2, bool outline) {
    DrawCommand& c = push(outline ? DrawCommand::Kind::rect_outline : DrawCommand::Kind::rect);
    corners(c, x1, y1, x2, y2);
}

void Draw::round_rect_outline(double x1, double y1, double x2, double y2, double r) {
    DrawCommand& c = push(DrawCommand::Kind::round_rect_outline);
    corners(c, x1, y1, x2, y2);
    // The radius is one number, so it follows the horizontal scale even when the vertical one
    // differs.
    c.a = r * m_scale_x;
}

void Draw::ellipse(double x1, double y1, double x2, double y2, bool outline) {
    DrawCommand& c = push(outline ? DrawCommand::Kind::ellipse_outline : DrawCommand::Kind::ellipse);
    corners(c, x1, y1, x2, y2);
}

void Draw::circle(double x, double y, double r, bool outline) {
    // A view stretched unevenly turns the circle into an ellipse.
    if (outline || m_scale_x != m_scale_y) {
        // Outlines come here too, as there is no outline kind for circles. A filled circle of
        // radius 10 under scales 2 and 1 becomes an ellipse in a 40 by 20 box.
        ellipse(x - r, y - r, x + r, y + r, outline);
        return;
    }
    DrawCommand& c = push(DrawCommand::Kind::circle);
    c.x = px(x);
    c.y = py(y);
    c.a = r * m_scale_x;
}

void Draw::triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    if (outline) {
        // Three separate line commands of default width 1, the last one closing the shape.
        line(x1, y1, x2, y2);
        line(x2, y2, x3, y3);
        line(x3, y3, x1, y1);
        return;
    }
    DrawCommand& c = push(DrawCommand::Kind::triangle);
    corners(c, x1, y1, x2, y2);
    c.x3 = px(x3);
    c.y3 = py(y3);
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
    DrawCommand& c = push(DrawCommand::Kind::line);
    corners(c, x1, y1, x2, y2);
    c.a = width * m_scale_x;
}

// ---- Text ----

void Draw::text(double x, double y, std::string_view s) {
    // The two -1 arguments select the font's own line separation and no wrapping.
    text_full(x, y, s, -1, -1, 1, 1, 0, m_state.colour, m_state.alpha);
}

void Draw::text_ext(double x, double y, std::string_view s, double sep, double w) {
    text_full(x, y, s, sep, w, 1, 1, 0, m_state.colour, m_state.alpha);
}

void Draw::text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                            double angle) {
    text_full(x, y, s, -1, -1, xscale, yscale, angle, m_state.colour, m_state.alpha);
}

void Draw::text_full(double x, double y, std::string_view s, double sep, double w, double xscale,
                     double yscale, double angle, uint32_t colour, double alpha) {
    if (s.empty()) return;
    DrawCommand& c = push(DrawCommand::Kind::text);
    // Moving the buffers in keeps their capacity. The old string is replaced by assign below; the
    // glyph vector may still hold an earlier text's glyphs when it is passed to layout.
    if (!m_text_storage.empty()) {
        // An earlier frame's text and glyph storage.
        c.text = std::move(m_text_storage.back().text);
        c.glyphs = std::move(m_text_storage.back().glyphs);
        m_text_storage.pop_back();
    }
    // An unknown font index draws with font 0: with three fonts, index 3 becomes 0. m_state.font
    // is untouched, so font() still returns what was set.
    c.font = (m_state.font >= 0 && m_state.font < m_fonts.count()) ? m_state.font : 0;
    placed(c, x, y, xscale, yscale, angle, colour, alpha);
    c.text.assign(s);
    // Uses the font chosen for the command, not the one in the state. Scale and angle are left out
    // because glyph positions are relative to x,y before both.
    m_fonts.layout(c.font, s, m_state.halign, m_state.valign, sep, w, c.glyphs);
}

}  // namespace rt
