// WebGL renderer (the GLES2 subset, so WebGL 1 phones work): one batch of
// textured, coloured triangles over the atlas pages. Sprites, glyphs and
// shapes all go through it; shapes sample a white block added below every
// page, and up to eight pages are bound at once with each vertex naming its
// own, so a pass ends its batch only on a blend change (or a ninth page).
// The application surface renders into a framebuffer of its own size and is
// then scaled onto the canvas; the screen-overlay layer draws on top of it in
// its own coordinates, straight onto the canvas so text stays crisp.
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
    // Reads "sprites.json" and "fonts.json" and starts decoding their atlas pages.
    void load(const ReadAsset& read);
    // True once every atlas page has been decoded (or has failed, which draws magenta).
    bool textures_ready();
    // Draws one frame onto a canvas of the given drawing-buffer size.
    void present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands, int canvas_w, int canvas_h);
    // Draw calls of the last frame (benchmarks).
    int draw_calls() const { return m_last_draw_calls; }
    // The sprite table the renderer reads atlas rects from.
    const Sprites& sprites() const { return m_sprites; }

private:
    struct Texture {
        GLuint id = 0;
        int width = 1, height = 1, alloc_height = 1;  // image size; rows allocated (image + white block)
        float white_u = 0, white_v = 0;               // a texel inside the white block
        int state = 0;                                // 0 decoding, 1 ready, -1 failed
    };
    struct Vertex { float x, y, u, v; uint32_t rgba; float slot; };  // slot: the texture unit
    struct Transform {  // local point -> target: origin o, scale s, rotation (c, s), at p
        double px, py, ox, oy, sx, sy, cos_a, sin_a;
        void apply(double lx, double ly, float& x, float& y) const;
    };

    bool create_resources();
    void load_pages();
    Texture make_page(std::string_view png, const std::string& name);
    void bind(const Texture* texture);
    void unbind(const Texture* texture);
    void set_blend(BlendMode mode);
    void flush();
    void begin_pass(int target_w, int target_h, double proj_w, double proj_h);
    void draw_command(const DrawCommand& c);
    void quad(const Transform& t, double lx0, double ly0, double lx1, double ly1, float u0, float v0, float u1,
              float v1, uint32_t rgba);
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
    GLuint m_program = 0, m_vbo = 0;
    static constexpr int k_texture_units = 8;  // WebGL 1 guarantees 8 in the fragment shader
    GLint m_u_proj = -1;
    int m_max_texture = 4096;
    Texture m_white;
    std::vector<Texture> m_sprite_pages, m_font_pages;
    Sprites m_sprites;
    Fonts m_fonts;

    // Application surface
    GLuint m_fbo = 0;
    Texture m_surface;
    int m_surface_w = 0, m_surface_h = 0;

    // Batch
    std::vector<Vertex> m_vertices;
    const Texture* m_bound = nullptr;               // the texture new vertices sample
    float m_slot = 0;                               // its unit
    const Texture* m_units[k_texture_units] = {};   // what each unit holds
    BlendMode m_blend = BlendMode::normal;
    int m_draw_calls = 0, m_last_draw_calls = 0;
    bool m_first_frame = true;
};

}  // namespace rt
