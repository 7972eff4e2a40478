// WebGL renderer (the GLES2 subset, so WebGL 1 phones work): one batch of
// textured, coloured triangles over the atlas pages. Sprites, glyphs and
// shapes all go through it; shapes sample a white block added below every
// page, and up to eight pages are bound at once with each vertex naming its
// own, so a pass ends its batch only on a blend change (or a ninth page).
// Distance-field glyphs are marked in the same slot number, so they batch too.
// The application surface renders into a framebuffer of its own size and is
// then scaled onto the canvas; the screen-overlay layer draws on top of it in
// its own coordinates, straight onto the canvas so text stays crisp. When the
// surface is as big as the canvas it is drawn onto the canvas directly (the
// same pixels without a copy), and when the overlay's coordinates are the
// canvas's too, the whole frame is one batch.
//
// Every WebGL call costs the page far more than the work behind it, so the
// GL state (bindings, viewport, projection, blending, clear colour) is kept
// across frames and set only when it changes, and the vertices go into one
// buffer allocated once.
#pragma once

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/backend.h"
#include "runtime/sprites.h"
#include "runtime/text.h"

namespace rt {

class WebRenderer {
public:
    using ReadAsset = std::function<std::optional<std::string_view>(const std::string&)>;

    // Creates the WebGL context on the canvas; false when the browser has none.
    bool init(const char* canvas_selector);
    // Starts decoding the atlas pages of the runtime's sprite and font tables (read from the
    // pack through `read`); the tables' rects are what it draws by, for as long as they live.
    void load(const ReadAsset& read, const Sprites& sprites, const Fonts& fonts);
    // True once every atlas page has been decoded (or has failed, which draws magenta).
    bool textures_ready();
    // Draws one frame onto a canvas of the given drawing-buffer size. A frame that draws from a
    // page still decoding is not drawn at all (the canvas keeps the last one): false then, and
    // while the context is lost.
    bool present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands, int canvas_w, int canvas_h);
    // False when there is no WebGL to draw with: no frame will ever show.
    bool drawing() const { return m_context > 0; }
    // Draw calls of the last frame (benchmarks).
    int draw_calls() const { return m_last_draw_calls; }

private:
    struct Texture {
        GLuint id = 0;
        int width = 1, height = 1, alloc_height = 1;  // image size; rows allocated (image + white block)
        float white_u = 0, white_v = 0;               // a texel inside the white block
        int state = 0;                                // 0 decoding, 1 ready, -1 failed
    };
    struct Vertex { float x, y, u, v; uint32_t rgba; float slot; };  // slot: the texture unit (+8: a field)
    struct Transform {  // local point -> target: origin o, scale s, rotation (c, s), at p
        double px, py, ox, oy, sx, sy, cos_a, sin_a;
        void apply(double lx, double ly, float& x, float& y) const;
    };

    bool create_resources();
    void load_pages();
    // Every page the commands draw from has been decoded (or has failed).
    bool pages_in(const std::vector<DrawCommand>& commands) const;
    Texture make_page(std::string_view image, const std::string& name);
    void bind(const Texture* texture);
    void unbind(const Texture* texture);
    void set_blend(BlendMode mode);
    // Room for n more vertices in the batch (sent first when it is full).
    Vertex* vertices(size_t n);
    void flush();
    // GL state, changed only when it differs from what was set last.
    void forget_state();
    void use_framebuffer(GLuint fbo);
    void set_viewport(int w, int h);
    void set_projection(double w, double h);
    void enable_blending(bool on);
    void clear(uint32_t colour);
    void activate_unit(int unit);
    // A texture was bound outside bind() on the active unit (or on an unknown one).
    void unit_overwritten();
    void draw_command(const DrawCommand& c);
    // field: the texture is a distance field (its vertices name slot + k_texture_units).
    void quad(const Transform& t, double lx0, double ly0, double lx1, double ly1, float u0, float v0, float u1,
              float v1, uint32_t rgba, bool field = false);
    // A quad of the white block: corners a, b, c, d as x, y pairs (triangles a b c and b d c).
    void shape_quad(const double (&corners)[8], uint32_t rgba);
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t rgba);
    void solid_rect(double x0, double y0, double x1, double y1, uint32_t rgba);
    void thick_line(double x1, double y1, double x2, double y2, double width, uint32_t rgba);
    void ellipse(double cx, double cy, double rx, double ry, bool outline, uint32_t rgba);
    void round_rect_outline(double x1, double y1, double x2, double y2, double r, uint32_t rgba);
    void draw_sprite(const DrawCommand& c, uint32_t rgba);
    void draw_text(const DrawCommand& c, uint32_t rgba);
    void ensure_surface(int w, int h);
    const GlyphDef* glyph(int font, uint32_t codepoint) const;

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context = 0;
    bool m_ok = false;
    bool m_lost = false;
    ReadAsset m_read;
    GLuint m_program = 0, m_vbo = 0, m_ibo = 0;
    static constexpr int k_texture_units = 8;  // WebGL 1 guarantees 8 in the fragment shader
    GLint m_u_proj = -1;
    int m_max_texture = 4096;
    Texture m_white;
    std::vector<Texture> m_sprite_pages, m_font_pages;
    const Sprites* m_sprites = nullptr;  // the runtime's (load), so never null while drawing
    const Fonts* m_fonts = nullptr;

    // Application surface
    GLuint m_fbo = 0;
    Texture m_surface;
    int m_surface_w = 0, m_surface_h = 0;

    // Batch
    std::vector<Vertex> m_vertices;                 // the batch: its first m_count
    size_t m_count = 0;
    const Texture* m_bound = nullptr;               // the texture new vertices sample
    float m_slot = 0;                               // its unit
    const Texture* m_units[k_texture_units] = {};   // what each unit holds (null: nothing of ours)
    bool m_units_stale = true;                      // the page bound textures since: forget m_units
    BlendMode m_blend = BlendMode::normal;
    int m_draw_calls = 0, m_last_draw_calls = 0;
    uint32_t m_last_colour = 0xFFFFFF, m_last_rgba = 0xFFFFFFFFu;  // the last command's colour, packed
    double m_last_alpha = 1;
    bool m_first_frame = true;
    // The vertex buffer: a ring filled batch by batch; a batch that does not fit starts it
    // afresh in new storage, so a batch still being drawn is never overwritten.
    size_t m_vbo_used = 0;      // vertices written since the storage was made

    // GL state as last set; -1 (or NaN) when unknown, which sets it at the next use.
    GLint m_state_fbo = -1;
    int m_state_viewport[2] = {-1, -1};
    float m_state_proj[4] = {};
    bool m_state_proj_known = false;
    int m_state_blending = -1;
    int64_t m_state_clear = -1;
    int m_state_unit = -1;
};

}  // namespace rt
