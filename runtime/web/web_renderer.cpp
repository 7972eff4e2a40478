#include "runtime/web/web_renderer.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "runtime/log.h"
#include "runtime/web/web_js.h"

namespace rt {
namespace {

// Rows added below every atlas page: a transparent gap (so filtering at the
// page's bottom edge never picks up white), then a white block for shapes.
constexpr int k_white_gap = 2;
constexpr int k_white_size = 4;
// Vertices per draw call before the batch is sent anyway.
constexpr size_t k_batch_limit = 6 * 8192;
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
    vec4 c;
    if (v_slot < 0.5) c = texture2D(u_tex0, v_uv);
    else if (v_slot < 1.5) c = texture2D(u_tex1, v_uv);
    else if (v_slot < 2.5) c = texture2D(u_tex2, v_uv);
    else if (v_slot < 3.5) c = texture2D(u_tex3, v_uv);
    else if (v_slot < 4.5) c = texture2D(u_tex4, v_uv);
    else if (v_slot < 5.5) c = texture2D(u_tex5, v_uv);
    else if (v_slot < 6.5) c = texture2D(u_tex6, v_uv);
    else c = texture2D(u_tex7, v_uv);
    gl_FragColor = c * v_col;
}
)";

GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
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

uint32_t read_be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Width and height from a PNG's header (the browser decodes the pixels later).
bool png_size(std::string_view png, int& w, int& h) {
    static constexpr unsigned char k_sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 24 || std::memcmp(png.data(), k_sig, 8) != 0 || png.substr(12, 4) != "IHDR") return false;
    auto* p = reinterpret_cast<const unsigned char*>(png.data());
    w = int(read_be32(p + 16));
    h = int(read_be32(p + 20));
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

std::vector<std::string> page_names(std::string_view json_text) {
    std::vector<std::string> names;
    nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array()) return names;
    for (const auto& p : doc["pages"]) names.push_back(p.is_string() ? p.get<std::string>() : std::string());
    return names;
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
    m_vertices.reserve(k_batch_limit + 64);
    return create_resources();
}

// Everything that lives in the GL context: made at start and again after the
// browser has lost and restored the context (the old objects are gone then).
bool WebRenderer::create_resources() {
    m_ok = false;
    GLuint vs = compile(GL_VERTEX_SHADER, k_vertex_shader), fs = compile(GL_FRAGMENT_SHADER, k_fragment_shader);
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

    // A small white texture for shapes drawn before any atlas page is bound.
    const uint32_t white[k_white_size * k_white_size] = {
        0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
        0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    glGenTextures(1, &m_white.id);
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

WebRenderer::Texture WebRenderer::make_page(std::string_view png, const std::string& name) {
    Texture t;
    if (!png_size(png, t.width, t.height)) {
        log_message("atlas page " + name + " is missing or not a PNG");
        t.state = -1;
        return t;
    }
    t.alloc_height = t.height + k_white_gap + k_white_size;
    glGenTextures(1, &t.id);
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
    web_image_upload(t.id, name.c_str(), reinterpret_cast<const uint8_t*>(png.data()), int(png.size()));
    return t;
}

void WebRenderer::load(const ReadAsset& read) {
    m_read = read;
    load_pages();
}

void WebRenderer::load_pages() {
    if (!m_ok) return;
    const ReadAsset& read = m_read;
    m_sprite_pages.clear();
    m_font_pages.clear();
    if (auto text = read("sprites.json")) {
        std::string error;
        if (!m_sprites.load(*text, &error)) log_message("sprites.json: " + error);
        for (const std::string& name : page_names(*text)) {
            auto png = read(name);
            m_sprite_pages.push_back(make_page(png ? *png : std::string_view(), name));
        }
    } else {
        log_message("the asset pack has no sprites.json");
    }
    if (auto text = read("fonts.json")) {
        std::string error;
        if (!m_fonts.load(*text, &error)) log_message("fonts.json: " + error);
        for (const std::string& name : page_names(*text)) {
            auto png = read(name);
            m_font_pages.push_back(make_page(png ? *png : std::string_view(), name));
        }
    }
}

bool WebRenderer::textures_ready() {
    bool ready = true;
    for (auto* pages : {&m_sprite_pages, &m_font_pages}) {
        for (Texture& t : *pages) {
            if (t.state == 0) t.state = web_image_state(t.id);
            if (t.state == 0) ready = false;
        }
    }
    return ready;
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
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture->id);
}

// Leaves no unit holding the texture, so that drawing into the surface never samples it.
void WebRenderer::unbind(const Texture* texture) {
    for (int unit = 0; unit < k_texture_units; ++unit) {
        if (m_units[unit] != texture) continue;
        m_units[unit] = nullptr;
        glActiveTexture(GL_TEXTURE0 + unit);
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
    if (m_vertices.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    ++m_draw_calls;
    m_vertices.clear();
}

void WebRenderer::begin_pass(int target_w, int target_h, double proj_w, double proj_h) {
    glViewport(0, 0, target_w, target_h);
    float proj[4] = {float(2.0 / std::max(1.0, proj_w)), float(-2.0 / std::max(1.0, proj_h)), -1.0f, 1.0f};
    glUniform4fv(m_u_proj, 1, proj);
}

void WebRenderer::ensure_surface(int w, int h) {
    w = std::clamp(w, 1, m_max_texture);
    h = std::clamp(h, 1, m_max_texture);
    if (m_fbo && w == m_surface_w && h == m_surface_h) return;
    if (!m_fbo) {
        glGenFramebuffers(1, &m_fbo);
        glGenTextures(1, &m_surface.id);
    }
    glBindTexture(GL_TEXTURE_2D, m_surface.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_surface.id, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_surface_w = w;
    m_surface_h = h;
    m_surface.width = w;
    m_surface.height = m_surface.alloc_height = h;
    m_surface.state = 1;
}

void WebRenderer::present(const FrameSizes& sizes, const std::vector<DrawCommand>& commands, int canvas_w,
                          int canvas_h) {
    if (!m_context) return;
    if (emscripten_is_webgl_context_lost(m_context)) {
        m_lost = true;
        return;
    }
    if (m_lost) {
        // The context is back without any of our objects: make them again.
        m_lost = false;
        log_message("the WebGL context was restored; reloading the atlas pages");
        if (create_resources()) load_pages();
    }
    if (!m_ok || !textures_ready()) return;
    m_draw_calls = 0;
    // Image uploads in the page bind textures between frames: take nothing as bound.
    m_bound = nullptr;
    for (auto& u : m_units) u = nullptr;
    // Program, buffer and attribute layout were set once (create_resources) and nothing else changes them.
    glEnable(GL_BLEND);

    // Application surface
    ensure_surface(sizes.app_width, sizes.app_height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    begin_pass(m_surface_w, m_surface_h, sizes.app_width, sizes.app_height);
    uint32_t c = sizes.clear_colour;
    glClearColor((c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DrawCommand& cmd : commands)
        if (cmd.surface == Surface::application) draw_command(cmd);
    flush();

    // Scaled onto the canvas, opaque
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    begin_pass(canvas_w, canvas_h, canvas_w, canvas_h);
    glDisable(GL_BLEND);
    bind(&m_surface);
    Transform t{0, 0, 0, 0, 1, 1, 1, 0};
    quad(t, 0, 0, canvas_w, canvas_h, 0, 1, 1, 0, 0xFFFFFFFFu);
    flush();
    unbind(&m_surface);  // no white block in it, and next frame draws into it
    glEnable(GL_BLEND);

    // Screen overlay in its own coordinates
    begin_pass(canvas_w, canvas_h, sizes.overlay_width, sizes.overlay_height);
    set_blend(BlendMode::normal);
    for (const DrawCommand& cmd : commands)
        if (cmd.surface == Surface::overlay) draw_command(cmd);
    flush();
    m_last_draw_calls = m_draw_calls;
    if (m_first_frame) {
        m_first_frame = false;
        web_first_frame();
    }
}

void WebRenderer::quad(const Transform& t, double lx0, double ly0, double lx1, double ly1, float u0, float v0,
                       float u1, float v1, uint32_t rgba) {
    if (m_vertices.size() >= k_batch_limit) flush();
    Vertex a{0, 0, u0, v0, rgba, m_slot}, b{0, 0, u1, v0, rgba, m_slot}, c{0, 0, u0, v1, rgba, m_slot},
        d{0, 0, u1, v1, rgba, m_slot};
    t.apply(lx0, ly0, a.x, a.y);
    t.apply(lx1, ly0, b.x, b.y);
    t.apply(lx0, ly1, c.x, c.y);
    t.apply(lx1, ly1, d.x, d.y);
    m_vertices.insert(m_vertices.end(), {a, b, c, b, d, c});
}

void WebRenderer::triangle(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t rgba) {
    if (!m_bound) bind(m_sprite_pages.empty() || m_sprite_pages[0].state != 1 ? &m_white : &m_sprite_pages[0]);
    if (m_vertices.size() >= k_batch_limit) flush();
    float u = m_bound->white_u, v = m_bound->white_v;
    m_vertices.push_back({float(x1), float(y1), u, v, rgba, m_slot});
    m_vertices.push_back({float(x2), float(y2), u, v, rgba, m_slot});
    m_vertices.push_back({float(x3), float(y3), u, v, rgba, m_slot});
}

void WebRenderer::solid_rect(double x0, double y0, double x1, double y1, uint32_t rgba) {
    triangle(x0, y0, x1, y0, x0, y1, rgba);
    triangle(x1, y0, x1, y1, x0, y1, rgba);
}

void WebRenderer::thick_line(double x1, double y1, double x2, double y2, double width, uint32_t rgba) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len <= 0) return;
    double half = std::max(1.0, width) * 0.5, nx = -dy / len * half, ny = dx / len * half;
    triangle(x1 + nx, y1 + ny, x2 + nx, y2 + ny, x1 - nx, y1 - ny, rgba);
    triangle(x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny, rgba);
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
    const SpriteDef& d = m_sprites.def(c.sprite);
    double a = c.angle * k_pi / 180.0;
    Transform t{c.x, c.y, d.xorigin, d.yorigin, c.xscale, c.yscale, std::cos(a), std::sin(a)};
    const Texture* page = nullptr;
    const AtlasRect* r = nullptr;
    if (!m_sprites.is_placeholder(c.sprite) && c.frame >= 0 && c.frame < int(d.atlas.size())) {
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
    quad(t, 0, 0, r->w, r->h, r->x * iw, r->y * ih, (r->x + r->w) * iw, (r->y + r->h) * ih, rgba);
}

const GlyphDef* WebRenderer::glyph(int font, uint32_t codepoint) const {
    const auto& glyphs = m_fonts.def(font).glyphs;
    auto it = std::lower_bound(glyphs.begin(), glyphs.end(), codepoint,
                               [](const std::pair<uint32_t, GlyphDef>& g, uint32_t cp) { return g.first < cp; });
    if (it != glyphs.end() && it->first == codepoint) return &it->second;
    return nullptr;
}

void WebRenderer::draw_text(const DrawCommand& c, uint32_t rgba) {
    if (c.font < 0 || c.font >= m_fonts.count() || !m_fonts.has_metrics(c.font)) return;
    const FontDef& f = m_fonts.def(c.font);
    if (f.page < 0 || f.page >= int(m_font_pages.size()) || m_font_pages[size_t(f.page)].state != 1) return;
    const Texture* page = &m_font_pages[size_t(f.page)];
    bind(page);
    double a = c.angle * k_pi / 180.0;
    Transform t{c.x, c.y, 0, 0, c.xscale, c.yscale, std::cos(a), std::sin(a)};
    float iw = 1.0f / float(page->width), ih = 1.0f / float(page->alloc_height);
    for (const DrawCommand::Glyph& g : c.glyphs) {
        const GlyphDef* gd = glyph(c.font, g.codepoint);
        if (!gd) gd = glyph(c.font, '?');
        if (!gd || gd->w <= 0 || gd->h <= 0) continue;
        double x0 = g.gx + gd->xoff, y0 = g.gy + gd->yoff;
        quad(t, x0, y0, x0 + gd->w, y0 + gd->h, gd->x * iw, gd->y * ih, (gd->x + gd->w) * iw, (gd->y + gd->h) * ih,
             rgba);
    }
}

void WebRenderer::draw_command(const DrawCommand& c) {
    using K = DrawCommand::Kind;
    if (c.kind == K::set_blend) {
        set_blend(c.blend);
        return;
    }
    set_blend(c.blend);
    uint32_t rgba = pack_colour(c.colour, c.alpha);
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
