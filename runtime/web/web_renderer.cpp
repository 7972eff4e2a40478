#include "runtime/web/web_renderer.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/image_size.h"
#include "runtime/log.h"
#include "runtime/web/web_js.h"

namespace rt {
namespace {

// Rows added below every atlas page: a transparent gap (so filtering at the
// page's bottom edge never picks up white), then a white block for shapes.
constexpr int k_white_gap = 2;
constexpr int k_white_size = 4;
// Everything is drawn as quads of four vertices over one fixed index buffer (a triangle is a
// quad with its last corner twice). 16-bit indices reach 65536 vertices: that is the vertex
// buffer, filled batch after batch over several frames before it starts afresh.
constexpr size_t k_buffer_vertices = 65536;
constexpr size_t k_buffer_quads = k_buffer_vertices / 4;
// Vertices per draw call before the batch is sent anyway.
constexpr size_t k_batch_limit = k_buffer_vertices / 2;
constexpr uint32_t k_magenta = 0xFF00FF;
constexpr double k_pi = 3.14159265358979323846;

const char* k_vertex_shader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
attribute float a_slot;
uniform vec4 u_proj;
varying vec2 v_uv;
varying vec4 v_col;
varying float v_slot;
void main() {
    gl_Position = vec4(a_pos * u_proj.xy + u_proj.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_col = a_col;
    v_slot = a_slot;
}
)";

// Up to k_texture_units pages are bound at once and each vertex names its
// unit, so switching between atlas pages and fonts does not end the batch.
// A slot of k_texture_units and up samples unit slot - k_texture_units as a
// distance field (edge at 0.5): the edge is smoothed over about one screen
// pixel, wherever the glyph is scaled to. FIELD_EDGE, put in front of this
// source, is half that ramp in field units (from the field's slope on screen
// where the derivatives extension is there).
// High precision where the GPU has it: a 2048-px atlas needs more than mediump's 11 bits.
const char* k_fragment_shader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_tex0, u_tex1, u_tex2, u_tex3, u_tex4, u_tex5, u_tex6, u_tex7;
varying vec2 v_uv;
varying vec4 v_col;
varying float v_slot;
void main() {
    float unit = v_slot;
    bool field = unit > 7.5;
    if (field) unit -= 8.0;
    vec4 c;
    if (unit < 0.5) c = texture2D(u_tex0, v_uv);
    else if (unit < 1.5) c = texture2D(u_tex1, v_uv);
    else if (unit < 2.5) c = texture2D(u_tex2, v_uv);
    else if (unit < 3.5) c = texture2D(u_tex3, v_uv);
    else if (unit < 4.5) c = texture2D(u_tex4, v_uv);
    else if (unit < 5.5) c = texture2D(u_tex5, v_uv);
    else if (unit < 6.5) c = texture2D(u_tex6, v_uv);
    else c = texture2D(u_tex7, v_uv);
    if (field) {
        float w = max(FIELD_EDGE(c.a), 0.001);
        c = vec4(1.0, 1.0, 1.0, smoothstep(0.5 - w, 0.5 + w, c.a));
    }
    gl_FragColor = c * v_col;
}
)";
// Half the field's change across a screen pixel: a one-pixel ramp, as coverage has.
const char* k_field_edge_derivatives =
    "#extension GL_OES_standard_derivatives : enable\n#define FIELD_EDGE(a) (0.5 * fwidth(a))\n";
// Without derivatives: the ramp of the baked spread at about the bake's own size.
const char* k_field_edge_fixed = "#define FIELD_EDGE(a) 0.09\n";

GLuint compile(GLenum type, const char* source, const char* prefix = "") {
    GLuint s = glCreateShader(type);
    const char* parts[] = {prefix, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        log_message(std::string("shader does not compile: ") + log);
    }
    return s;
}

uint32_t pack_colour(uint32_t bgr, double alpha) {
    // The game's colours keep red in the low byte, which is the byte order GL reads.
    long a = std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0);
    return (bgr & 0xFFFFFFu) | (uint32_t(a) << 24);
}

// Most of what is drawn is not turned, and what is often turns as its neighbours do (a crowd
// spinning together): sine and cosine only for an angle other than the last.
template <class T> void turn(T& t, double degrees) {
    if (degrees == 0) return;
    static double last = 0, last_cos = 1, last_sin = 0;
    if (degrees != last) {
        double a = degrees * k_pi / 180.0;
        last = degrees;
        last_cos = std::cos(a);
        last_sin = std::sin(a);
    }
    t.cos_a = last_cos;
    t.sin_a = last_sin;
}

}  // namespace

void WebRenderer::Transform::apply(double lx, double ly, float& x, float& y) const {
    double dx = (lx - ox) * sx, dy = (ly - oy) * sy;
    // Counterclockwise on screen with y pointing down.
    x = float(px + dx * cos_a + dy * sin_a);
    y = float(py - dx * sin_a + dy * cos_a);
}

bool WebRenderer::init(const char* canvas_selector) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.premultipliedAlpha = false;
    attrs.preserveDrawingBuffer = false;
    attrs.enableExtensionsByDefault = false;  // core WebGL 1 only; enabling every extension costs start-up time
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(canvas_selector, &attrs);
    if (ctx <= 0) {
        log_message("WebGL is not available");
        return false;
    }
    emscripten_webgl_make_context_current(ctx);
    m_context = ctx;
    m_vertices.resize(k_batch_limit);
    return create_resources();
}

// Everything that lives in the GL context: made at start and again after the
// browser has lost and restored the context (the old objects are gone then).
bool WebRenderer::create_resources() {
    m_ok = false;
    // Asked for by name: the context enables no extension by itself (init).
    const bool derivatives = emscripten_webgl_enable_extension(m_context, "OES_standard_derivatives");
    GLuint vs = compile(GL_VERTEX_SHADER, k_vertex_shader),
           fs = compile(GL_FRAGMENT_SHADER, k_fragment_shader,
                        derivatives ? k_field_edge_derivatives : k_field_edge_fixed);
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glBindAttribLocation(m_program, 0, "a_pos");
    glBindAttribLocation(m_program, 1, "a_uv");
    glBindAttribLocation(m_program, 2, "a_col");
    glBindAttribLocation(m_program, 3, "a_slot");
    glLinkProgram(m_program);
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log_message("shader program does not link");
        return false;
    }
    GLint max_size = 4096;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    m_max_texture = std::max(1, int(max_size));
    m_u_proj = glGetUniformLocation(m_program, "u_proj");
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    forget_state();

    // A small white texture for shapes drawn before any atlas page is bound.
    const uint32_t white[k_white_size * k_white_size] = {
        0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
        0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    glGenTextures(1, &m_white.id);
    unit_overwritten();
    glBindTexture(GL_TEXTURE_2D, m_white.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, k_white_size, k_white_size, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_white.width = m_white.height = m_white.alloc_height = k_white_size;
    m_white.white_u = m_white.white_v = 0.5f;
    m_white.state = 1;
    // The one program and vertex layout, bound for good.
    glUseProgram(m_program);
    for (int unit = 0; unit < k_texture_units; ++unit) {
        const char name[] = {'u', '_', 't', 'e', 'x', char('0' + unit), 0};
        glUniform1i(glGetUniformLocation(m_program, name), unit);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    m_vbo_used = 0;
    m_count = 0;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(k_buffer_vertices * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    {
        // Quad q is the triangles (4q, 4q+1, 4q+2) and (4q+1, 4q+3, 4q+2).
        std::vector<uint16_t> indices(k_buffer_quads * 6);
        for (size_t q = 0; q < k_buffer_quads; ++q) {
            const uint16_t v = uint16_t(q * 4);
            const uint16_t quad[6] = {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 1), uint16_t(v + 3),
                                      uint16_t(v + 2)};
            std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t(q * 6));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_blend = BlendMode::normal;
    m_fbo = 0;
    m_surface = Texture{};
    m_surface_w = m_surface_h = 0;
    m_ok = true;
    return true;
}

WebRenderer::Texture WebRenderer::make_page(std::string_view image, const std::string& name) {
    Texture t;
    if (!image_size(image, t.width, t.height)) {
        log_message("atlas page " + name + " is missing or not a PNG or WebP");
        t.state = -1;
        return t;
    }
    t.alloc_height = t.height + k_white_gap + k_white_size;
    glGenTextures(1, &t.id);
    unit_overwritten();
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.alloc_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    int bw = std::min(k_white_size, t.width);
    std::vector<uint32_t> white(size_t(bw) * k_white_size, 0xFFFFFFFFu);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, t.height + k_white_gap, bw, k_white_size, GL_RGBA, GL_UNSIGNED_BYTE,
                    white.data());
    t.white_u = float(bw * 0.5 / t.width);
    t.white_v = float((t.height + k_white_gap + k_white_size * 0.5) / t.alloc_height);
    glBindTexture(GL_TEXTURE_2D, 0);
    web_image_upload(t.id, name.c_str(), reinterpret_cast<const uint8_t*>(image.data()), int(image.size()));
    return t;
}

void WebRenderer::load(const ReadAsset& read, const Sprites& sprites, const Fonts& fonts) {
    m_read = read;
    m_sprites = &sprites;
    m_fonts = &fonts;
    load_pages();
}

void WebRenderer::load_pages() {
    if (!m_ok || !m_sprites) return;
    m_sprite_pages.clear();
    m_font_pages.clear();
    for (const std::string& name : m_sprites->pages()) {
        auto image = m_read(name);
        m_sprite_pages.push_back(make_page(image ? *image : std::string_view(), name));
    }
    for (const std::string& name : m_fonts->pages()) {
        auto image = m_read(name);
        m_font_pages.push_back(make_page(image ? *image : std::string_view(), name));
    }
}

bool WebRenderer::textures_ready() {
    bool ready = true;
    for (auto* pages : {&m_sprite_pages, &m_font_pages}) {
        for (Texture& t : *pages) {
            if (t.state != 0) continue;
            t.state = web_image_state(t.id);
            // The page bound the texture to upload it, on whatever unit was active.
            if (t.state != 0) m_units_stale = true;
            else ready = false;
        }
    }
    return ready;
}

// ---- GL state ----

void WebRenderer::forget_state() {
    m_state_fbo = -1;
    m_state_viewport[0] = m_state_viewport[1] = -1;
    m_state_proj_known = false;
    m_state_blending = -1;
    m_state_clear = -1;
    m_state_unit = -1;
    m_units_stale = true;
}

void WebRenderer::use_framebuffer(GLuint fbo) {
    if (GLint(fbo) == m_state_fbo) return;
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    m_state_fbo = GLint(fbo);
}

void WebRenderer::set_viewport(int w, int h) {
    if (w == m_state_viewport[0] && h == m_state_viewport[1]) return;
    flush();
    glViewport(0, 0, w, h);
    m_state_viewport[0] = w;
    m_state_viewport[1] = h;
}

void WebRenderer::set_projection(double w, double h) {
    const float proj[4] = {float(2.0 / std::max(1.0, w)), float(-2.0 / std::max(1.0, h)), -1.0f, 1.0f};
    if (m_state_proj_known && std::memcmp(proj, m_state_proj, sizeof proj) == 0) return;
    flush();
    glUniform4fv(m_u_proj, 1, proj);
    std::memcpy(m_state_proj, proj, sizeof proj);
    m_state_proj_known = true;
}

void WebRenderer::enable_blending(bool on) {
    if (int(on) == m_state_blending) return;
    flush();
    if (on) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    m_state_blending = int(on);
}

void WebRenderer::clear(uint32_t c) {
    if (int64_t(c) != m_state_clear) {
        glClearColor((c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, 1.0f);
        m_state_clear = int64_t(c);
    }
    glClear(GL_COLOR_BUFFER_BIT);
}

void WebRenderer::activate_unit(int unit) {
    if (unit == m_state_unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    m_state_unit = unit;
}

void WebRenderer::unit_overwritten() {
    if (m_state_unit < 0) {
        // Which unit it was is unknown: none is taken as holding anything of ours.
        for (auto& u : m_units) u = nullptr;
        m_bound = nullptr;
        return;
    }
    m_units[m_state_unit] = nullptr;
    if (m_bound && m_slot == float(m_state_unit)) m_bound = nullptr;
}

void WebRenderer::bind(const Texture* texture) {
    if (texture == m_bound) return;
    m_bound = texture;
    for (int unit = 0; unit < k_texture_units; ++unit) {
        if (m_units[unit] == texture) {
            m_slot = float(unit);
            return;
        }
    }
    // Not bound yet: a free unit, else the units start over (what is batched needs them as they are).
    int unit = 0;
    while (unit < k_texture_units && m_units[unit]) ++unit;
    if (unit == k_texture_units) {
        flush();
        for (auto& u : m_units) u = nullptr;
        unit = 0;
    }
    m_units[unit] = texture;
    m_slot = float(unit);
    activate_unit(unit);
    glBindTexture(GL_TEXTURE_2D, texture->id);
}

// Leaves no unit holding the texture, so that drawing into the surface never samples it.
void WebRenderer::unbind(const Texture* texture) {
    for (int unit = 0; unit < k_texture_units; ++unit) {
        if (m_units[unit] != texture) continue;
        m_units[unit] = nullptr;
        activate_unit(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    if (m_bound == texture) m_bound = nullptr;
}

void WebRenderer::set_blend(BlendMode mode) {
    if (mode == m_blend) return;
    flush();
    m_blend = mode;
    if (mode == BlendMode::additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WebRenderer::flush() {
    if (m_count == 0) return;
    const size_t n = m_count;
    if (m_vbo_used + n > k_buffer_vertices) {
        // Fresh storage: what earlier draws read stays theirs until the GPU is done with it.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(k_buffer_vertices * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
        m_vbo_used = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(m_vbo_used * sizeof(Vertex)), GLsizeiptr(n * sizeof(Vertex)),
                    m_vertices.data());
    // The batch's quads are those from m_vbo_used / 4 on: their indices start there too.
    glDrawElements(GL_TRIANGLES, GLsizei(n / 4 * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(m_vbo_used / 4 * 6 * sizeof(uint16_t)));
    m_vbo_used += n;
    ++m_draw_calls;
    m_count = 0;
}

WebRenderer::Vertex* WebRenderer::vertices(size_t n) {
    if (m_count + n > k_batch_limit) flush();
    Vertex* v = m_vertices.data() + m_count;
    m_count += n;
    return v;
}

void WebRenderer::ensure_surface(int w, int h) {
    w = std::clamp(w, 1, m_max_texture);
    h = std::clamp(h, 1, m_max_texture);
    if (m_fbo && w == m_surface_w && h == m_surface_h) return;
    if (!m_fbo) {
        glGenFramebuffers(1, &m_fbo);
        glGenTextures(1, &m_surface.id);
    }
    flush();
    unit_overwritten();
    glBindTexture(GL_TEXTURE_2D, m_surface.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    use_framebuffer(m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_surface.id, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_surface_w = w;
    m_surface_h = h;
    m_surface.width = w;
    m_surface.height = m_surface.alloc_height = h;
    m_surface.state = 1;
}

bool WebRenderer::present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands, int canvas_w,
                          int canvas_h) {
    if (!m_context) return false;
    if (emscripten_is_webgl_context_lost(m_context)) {
        m_lost = true;
        return false;
    }
    if (m_lost) {
        // The context is back without any of our objects: make them again.
        m_lost = false;
        log_message("the WebGL context was restored; reloading the atlas pages");
        if (create_resources()) load_pages();
    }
    if (!m_ok) return false;
    if (!textures_ready() && !pages_in(commands)) return false;
    m_draw_calls = 0;
    if (m_units_stale) {
        for (auto& u : m_units) u = nullptr;
        m_units_stale = false;
    }
    // New vertices look their texture up again (bind() finds it still on its unit).
    m_bound = nullptr;
    // Program, buffer and attribute layout were set once (create_resources) and nothing else changes them.
    enable_blending(true);

    // Application surface: straight onto a canvas of its size, else into its framebuffer.
    const int app_w = sizes.app_width, app_h = sizes.app_height;
    const bool direct = app_w == canvas_w && app_h == canvas_h && app_w <= m_max_texture && app_h <= m_max_texture;
    if (direct) {
        use_framebuffer(0);
        set_viewport(canvas_w, canvas_h);
    } else {
        ensure_surface(app_w, app_h);
        use_framebuffer(m_fbo);
        set_viewport(m_surface_w, m_surface_h);
    }
    set_projection(app_w, app_h);
    clear(sizes.clear_colour);
    for (const DrawCommand& cmd : commands)
        if (cmd.surface == Surface::application) draw_command(cmd);

    if (!direct) {
        // Scaled onto the canvas, opaque
        use_framebuffer(0);
        set_viewport(canvas_w, canvas_h);
        set_projection(canvas_w, canvas_h);
        enable_blending(false);
        bind(&m_surface);
        Transform t{0, 0, 0, 0, 1, 1, 1, 0};
        quad(t, 0, 0, canvas_w, canvas_h, 0, 1, 1, 0, 0xFFFFFFFFu);
        flush();
        unbind(&m_surface);  // no white block in it, and next frame draws into it
        enable_blending(true);
    }

    // Screen overlay in its own coordinates
    set_blend(BlendMode::normal);
    bool overlay = false;
    for (const DrawCommand& cmd : commands) {
        if (cmd.surface != Surface::overlay) continue;
        if (!overlay) set_projection(sizes.overlay_width, sizes.overlay_height);
        overlay = true;
        draw_command(cmd);
    }
    flush();
    m_last_draw_calls = m_draw_calls;
    if (m_first_frame) {
        m_first_frame = false;
        web_first_frame();
    }
    return true;
}

bool WebRenderer::pages_in(const std::vector<DrawCommand>& commands) const {
    auto in = [](const std::vector<Texture>& pages, int page) {
        return page < 0 || page >= int(pages.size()) || pages[size_t(page)].state != 0;
    };
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::sprite) {
            if (m_sprites->is_placeholder(c.sprite)) continue;
            const SpriteDef& d = m_sprites->def(c.sprite);
            if (c.frame >= 0 && c.frame < int(d.atlas.size()) && !in(m_sprite_pages, d.atlas[size_t(c.frame)].page))
                return false;
        } else if (c.kind == DrawCommand::Kind::text) {
            if (c.font >= 0 && c.font < m_fonts->count() && !in(m_font_pages, m_fonts->def(c.font).page)) return false;
        }
    }
    return true;
}

void WebRenderer::quad(const Transform& t, double lx0, double ly0, double lx1, double ly1, float u0, float v0,
                       float u1, float v1, uint32_t rgba, bool field) {
    const float slot = field ? m_slot + float(k_texture_units) : m_slot;
    Vertex* v = vertices(4);
    v[0] = {0, 0, u0, v0, rgba, slot};
    v[1] = {0, 0, u1, v0, rgba, slot};
    v[2] = {0, 0, u0, v1, rgba, slot};
    v[3] = {0, 0, u1, v1, rgba, slot};
    t.apply(lx0, ly0, v[0].x, v[0].y);
    t.apply(lx1, ly0, v[1].x, v[1].y);
    t.apply(lx0, ly1, v[2].x, v[2].y);
    t.apply(lx1, ly1, v[3].x, v[3].y);
}

void WebRenderer::shape_quad(const double (&p)[8], uint32_t rgba) {
    if (!m_bound) bind(m_sprite_pages.empty() || m_sprite_pages[0].state != 1 ? &m_white : &m_sprite_pages[0]);
    float u = m_bound->white_u, v = m_bound->white_v;
    Vertex* q = vertices(4);
    for (int i = 0; i < 4; ++i) q[i] = {float(p[2 * i]), float(p[2 * i + 1]), u, v, rgba, m_slot};
}

void WebRenderer::triangle(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t rgba) {
    shape_quad({x1, y1, x2, y2, x3, y3, x3, y3}, rgba);
}

// The quad's two triangles are (a, b, c) and (b, d, c).
void WebRenderer::solid_rect(double x0, double y0, double x1, double y1, uint32_t rgba) {
    shape_quad({x0, y0, x1, y0, x0, y1, x1, y1}, rgba);
}

void WebRenderer::thick_line(double x1, double y1, double x2, double y2, double width, uint32_t rgba) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len <= 0) return;
    double half = std::max(1.0, width) * 0.5, nx = -dy / len * half, ny = dx / len * half;
    shape_quad({x1 + nx, y1 + ny, x2 + nx, y2 + ny, x1 - nx, y1 - ny, x2 - nx, y2 - ny}, rgba);
}

void WebRenderer::ellipse(double cx, double cy, double rx, double ry, bool outline, uint32_t rgba) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    int segments = std::clamp(int(std::max(rx, ry) * 0.5), 24, 96);
    double px = cx + rx, py = cy;
    for (int i = 1; i <= segments; ++i) {
        double a = 2 * k_pi * i / segments;
        double qx = cx + rx * std::cos(a), qy = cy - ry * std::sin(a);
        if (outline) thick_line(px, py, qx, qy, 1, rgba);
        else triangle(cx, cy, px, py, qx, qy, rgba);
        px = qx;
        py = qy;
    }
}

void WebRenderer::round_rect_outline(double x1, double y1, double x2, double y2, double r, uint32_t rgba) {
    double l = std::min(x1, x2), t = std::min(y1, y2), rr = std::max(x1, x2), b = std::max(y1, y2);
    r = std::clamp(r, 0.0, std::min(rr - l, b - t) * 0.5);
    constexpr int k_corner_segments = 6;
    // Corner centres clockwise from the top right, each sweeping a quarter turn.
    const double centres[4][2] = {{rr - r, t + r}, {rr - r, b - r}, {l + r, b - r}, {l + r, t + r}};
    std::vector<std::pair<double, double>> points;
    for (int c = 0; c < 4; ++c) {
        double start = -k_pi / 2 + c * k_pi / 2;
        for (int i = 0; i <= k_corner_segments; ++i) {
            double a = start + (k_pi / 2) * i / k_corner_segments;
            points.emplace_back(centres[c][0] + r * std::cos(a), centres[c][1] + r * std::sin(a));
        }
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const auto& q = points[(i + 1) % points.size()];
        thick_line(p.first, p.second, q.first, q.second, 1, rgba);
    }
}

void WebRenderer::draw_sprite(const DrawCommand& c, uint32_t rgba) {
    const SpriteDef& d = m_sprites->def(c.sprite);
    Transform t{c.x, c.y, d.xorigin, d.yorigin, c.xscale, c.yscale, 1, 0};
    turn(t, c.angle);
    const Texture* page = nullptr;
    const AtlasRect* r = nullptr;
    if (!m_sprites->is_placeholder(c.sprite) && c.frame >= 0 && c.frame < int(d.atlas.size())) {
        r = &d.atlas[size_t(c.frame)];
        if (r->page >= 0 && r->page < int(m_sprite_pages.size()) && m_sprite_pages[size_t(r->page)].state == 1)
            page = &m_sprite_pages[size_t(r->page)];
    }
    if (!page) {
        // Missing art shows as a magenta box of the sprite's size rather than nothing.
        if (!m_bound) bind(&m_white);
        uint32_t magenta = pack_colour(k_magenta, c.alpha);
        quad(t, 0, 0, d.width, d.height, m_bound->white_u, m_bound->white_v, m_bound->white_u, m_bound->white_v,
             magenta);
        return;
    }
    bind(page);
    float iw = 1.0f / float(page->width), ih = 1.0f / float(page->alloc_height);
    quad(t, r->ox, r->oy, r->ox + r->w, r->oy + r->h, r->x * iw, r->y * ih, (r->x + r->w) * iw, (r->y + r->h) * ih,
         rgba);
}

const GlyphDef* WebRenderer::glyph(int font, uint32_t codepoint) const {
    const auto& glyphs = m_fonts->def(font).glyphs;
    auto it = std::lower_bound(glyphs.begin(), glyphs.end(), codepoint,
                               [](const std::pair<uint32_t, GlyphDef>& g, uint32_t cp) { return g.first < cp; });
    if (it != glyphs.end() && it->first == codepoint) return &it->second;
    return nullptr;
}

void WebRenderer::draw_text(const DrawCommand& c, uint32_t rgba) {
    if (c.font < 0 || c.font >= m_fonts->count() || !m_fonts->has_metrics(c.font)) return;
    const FontDef& f = m_fonts->def(c.font);
    if (f.page < 0 || f.page >= int(m_font_pages.size()) || m_font_pages[size_t(f.page)].state != 1) return;
    const Texture* page = &m_font_pages[size_t(f.page)];
    bind(page);
    Transform t{c.x, c.y, 0, 0, c.xscale, c.yscale, 1, 0};
    turn(t, c.angle);
    float iw = 1.0f / float(page->width), ih = 1.0f / float(page->alloc_height);
    // A rect of page pixels covers texel_scale times as many font pixels (one bake, several sizes).
    const double scale = f.texel_scale;
    for (const DrawCommand::Glyph& g : c.glyphs) {
        const GlyphDef* gd = glyph(c.font, g.codepoint);
        if (!gd) gd = glyph(c.font, '?');
        if (!gd || gd->w <= 0 || gd->h <= 0) continue;
        double x0 = g.gx + gd->xoff, y0 = g.gy + gd->yoff;
        quad(t, x0, y0, x0 + gd->w * scale, y0 + gd->h * scale, gd->x * iw, gd->y * ih, (gd->x + gd->w) * iw,
             (gd->y + gd->h) * ih, rgba, f.sdf);
    }
}

void WebRenderer::draw_command(const DrawCommand& c) {
    using K = DrawCommand::Kind;
    if (c.kind == K::set_blend) {
        set_blend(c.blend);
        return;
    }
    set_blend(c.blend);
    // Commands in a row mostly share colour and alpha (sprites drawn as they are).
    if (c.colour != m_last_colour || !(c.alpha == m_last_alpha)) {
        m_last_colour = c.colour;
        m_last_alpha = c.alpha;
        m_last_rgba = pack_colour(c.colour, c.alpha);
    }
    const uint32_t rgba = m_last_rgba;
    // Rectangles cover their end pixels, as the classic drawing calls do.
    double l = std::min(c.x, c.x2), t = std::min(c.y, c.y2), r = std::max(c.x, c.x2) + 1, b = std::max(c.y, c.y2) + 1;
    switch (c.kind) {
    case K::sprite: draw_sprite(c, rgba); break;
    case K::text: draw_text(c, rgba); break;
    case K::rect: solid_rect(l, t, r, b, rgba); break;
    case K::rect_outline:
        solid_rect(l, t, r, t + 1, rgba);
        solid_rect(l, b - 1, r, b, rgba);
        solid_rect(l, t + 1, l + 1, b - 1, rgba);
        solid_rect(r - 1, t + 1, r, b - 1, rgba);
        break;
    case K::round_rect_outline: round_rect_outline(c.x + 0.5, c.y + 0.5, c.x2 + 0.5, c.y2 + 0.5, c.a, rgba); break;
    case K::ellipse:
    case K::ellipse_outline:
        ellipse((c.x + c.x2) * 0.5, (c.y + c.y2) * 0.5, (c.x2 - c.x) * 0.5, (c.y2 - c.y) * 0.5,
                c.kind == K::ellipse_outline, rgba);
        break;
    case K::circle: ellipse(c.x, c.y, c.a, c.a, false, rgba); break;
    case K::triangle: triangle(c.x, c.y, c.x2, c.y2, c.x3, c.y3, rgba); break;
    case K::line: thick_line(c.x, c.y, c.x2, c.y2, c.a, rgba); break;
    case K::set_blend: break;
    }
}

}  // namespace rt
