// brixo_font_baker CONFIG.json FONT_ROOT OUT_DIR
// Bakes the game's fonts into glyph pages ("font0.png"...) and "fonts.json".
// The config (assets/fonts/fonts.json) names each font's file below FONT_ROOT
// (Debian's /usr/share/fonts), its em size in pixels and the shared character
// set; every "required" character must exist in every font, or the build fails.
// "alpha_levels" rounds the glyph coverage to that many steps (smaller pages).
// With "sdf": {"size", "spread", "levels"?} each glyph of each font file is baked once, as a
// signed distance field at that em size (edge at 128, "spread" bake pixels of
// field on each side), and every font of the file points at the same rects: a
// font entry then has "sdf": true and "texel_scale" (font size / bake size).
//
// Glyph entry: [x, y, w, h, xoff, yoff, advance]; the bitmap draws at
// (pen + xoff, line top + yoff), so yoff counts from the top of the line. On a
// distance-field page the rect is w x h bake pixels, drawn w x h x texel_scale.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "tools/tool_support.h"

namespace {

using nlohmann::json;

struct Glyph {
    uint32_t codepoint = 0;
    int w = 0, h = 0;
    double xoff = 0, yoff = 0;
    float advance = 0;
    std::vector<uint8_t> coverage;  // bitmap fonts only: distance fields live in SharedGlyph
    size_t rect = 0;  // index into the pack rects, when w and h are not 0
};

// One distance-field bake of a glyph, shared by every font of its file.
struct SharedGlyph {
    int w = 0, h = 0, xoff = 0, yoff = 0;  // bake pixels; the offset from the pen on the baseline
    std::vector<uint8_t> field;
    size_t rect = 0;
};
struct SharedFile {
    std::string path;
    std::vector<std::pair<uint32_t, SharedGlyph>> glyphs;  // in charset order
};

struct BakedFont {
    std::string name;
    int size = 0;
    float line_height = 0, ascent = 0;
    std::vector<Glyph> glyphs;
};

int fail(const std::string& message) {
    std::fprintf(stderr, "brixo_font_baker: %s\n", message.c_str());
    return 1;
}

std::vector<uint32_t> utf8_codepoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string hex(uint32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", cp);
    return buf;
}

// Two decimals are plenty for sub-pixel advances and keep the file small.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// A byte value -> the nearest of `steps` evenly spread values (2..256; 256 keeps it).
std::array<uint8_t, 256> rounding_table(int steps) {
    steps = std::clamp(steps, 2, 256);
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<uint8_t>(std::lround(std::lround(c * (steps - 1) / 255.0) * 255.0 / (steps - 1)));
    return table;
}

int run(int argc, char** argv) {
    if (argc != 4) return fail("usage: brixo_font_baker CONFIG.json FONT_ROOT OUT_DIR");
    std::string text, error;
    if (!tools::read_file(argv[1], text)) return fail(std::string("cannot read ") + argv[1]);
    json config = json::parse(text, nullptr, false);
    if (config.is_discarded() || !config.contains("fonts")) return fail("bad config");
    const std::string root = argv[2], out_dir = argv[3];
    const int page_size = config.value("page_size", 2048);
    const int padding = config.value("padding", 2);

    std::vector<uint32_t> charset;
    for (const json& range : config.at("charset")) {
        auto first = range.at(0).get<uint32_t>(), last = range.at(1).get<uint32_t>();
        for (uint32_t cp = first; cp <= last; ++cp) charset.push_back(cp);
    }
    std::vector<uint32_t> required = utf8_codepoints(config.value("required", std::string()));
    for (uint32_t cp = 32; cp < 127; ++cp) required.push_back(cp);
    std::sort(charset.begin(), charset.end());
    charset.erase(std::unique(charset.begin(), charset.end()), charset.end());
    for (uint32_t cp : required)
        if (!std::binary_search(charset.begin(), charset.end(), cp))
            return fail("required character " + hex(cp) + " is not in the charset");

    // Distance fields: one bake per glyph of each file, scaled to every size of it.
    const bool sdf = config.contains("sdf");
    const int sdf_size = sdf ? config["sdf"].at("size").get<int>() : 0;
    const int sdf_spread = sdf ? config["sdf"].at("spread").get<int>() : 0;
    if (sdf && (sdf_size <= 0 || sdf_spread <= 0 || sdf_spread > 64)) return fail("bad sdf size or spread");
    std::vector<SharedFile> shared;

    std::vector<BakedFont> fonts;
    std::vector<tools::PackRect> rects;
    std::vector<std::string> files(config.at("fonts").size());
    for (size_t fi = 0; fi < config.at("fonts").size(); ++fi) {
        const json& font_config = config["fonts"][fi];
        BakedFont font;
        font.name = font_config.at("name").get<std::string>();
        font.size = font_config.at("size").get<int>();
        const std::string path = root + "/" + font_config.at("file").get<std::string>();
        if (!tools::read_file(path, files[fi])) return fail(font.name + ": cannot read " + path);
        const auto* data = reinterpret_cast<const unsigned char*>(files[fi].data());
        stbtt_fontinfo info;
        if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0)))
            return fail(font.name + ": not a font: " + path);
        const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(font.size));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        // A whole-pixel baseline keeps every glyph on the pixel grid at scale 1.
        font.ascent = std::round(ascent * scale);
        font.line_height = std::round((ascent - descent + gap) * scale * font_config.value("line_spacing", 1.0));

        SharedFile* bake = nullptr;
        float bake_scale = 0;
        if (sdf) {
            auto it = std::find_if(shared.begin(), shared.end(), [&](const SharedFile& f) { return f.path == path; });
            if (it == shared.end()) {
                shared.push_back({path, {}});
                it = shared.end() - 1;
            }
            bake = &*it;
            bake_scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(sdf_size));
        }
        const double texel_scale = sdf ? static_cast<double>(font.size) / sdf_size : 1.0;

        for (uint32_t cp : charset) {
            int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
            if (index == 0) {
                if (std::find(required.begin(), required.end(), cp) != required.end())
                    return fail(font.name + ": " + path + " has no glyph for required " + hex(cp));
                continue;
            }
            Glyph g;
            g.codepoint = cp;
            int adv = 0, lsb = 0;
            stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
            g.advance = adv * scale;
            if (bake) {
                auto it = std::find_if(bake->glyphs.begin(), bake->glyphs.end(),
                                       [&](const auto& e) { return e.first == cp; });
                if (it == bake->glyphs.end()) {
                    SharedGlyph s;
                    // Edge at 128, 128/spread levels per bake pixel: the field reaches 0 and 255
                    // "spread" pixels out and in, and the padding leaves room for the outside.
                    unsigned char* field =
                        stbtt_GetGlyphSDF(&info, bake_scale, index, sdf_spread, 128, 128.0f / sdf_spread, &s.w,
                                          &s.h, &s.xoff, &s.yoff);
                    if (field && s.w > 0 && s.h > 0) {
                        s.field.assign(field, field + static_cast<size_t>(s.w) * s.h);
                        s.rect = rects.size();
                        rects.push_back({s.w + 2 * padding, s.h + 2 * padding});
                    } else {
                        s.w = s.h = 0;
                    }
                    if (field) stbtt_FreeSDF(field, nullptr);
                    bake->glyphs.emplace_back(cp, std::move(s));
                    it = bake->glyphs.end() - 1;
                }
                const SharedGlyph& s = it->second;
                g.w = s.w;
                g.h = s.h;
                g.rect = s.rect;
                g.xoff = round2(s.xoff * texel_scale);
                g.yoff = round2(font.ascent + s.yoff * texel_scale);
                font.glyphs.push_back(std::move(g));
                continue;
            }
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
            g.w = x1 - x0;
            g.h = y1 - y0;
            g.xoff = x0;
            g.yoff = static_cast<int>(font.ascent) + y0;
            if (g.w > 0 && g.h > 0) {
                g.coverage.resize(static_cast<size_t>(g.w) * g.h);
                stbtt_MakeGlyphBitmap(&info, g.coverage.data(), g.w, g.h, g.w, scale, scale, index);
                g.rect = rects.size();
                rects.push_back({g.w + 2 * padding, g.h + 2 * padding});
            } else {
                g.w = g.h = 0;
            }
            font.glyphs.push_back(std::move(g));
        }
        fonts.push_back(std::move(font));
    }

    // All fonts on one page when they fit; otherwise one page per font, so that a
    // font's "page" stays a single texture.
    std::vector<tools::PageSize> pages;
    std::vector<int> font_page(fonts.size(), 0);
    if (!tools::pack_pages(rects, page_size, pages, error)) return fail(error);
    // Fonts that share their bakes share their page too.
    if (sdf && pages.size() > 1) return fail("the distance fields do not fit one page");
    if (pages.size() > 1) {
        pages.clear();
        for (size_t fi = 0; fi < fonts.size(); ++fi) {
            std::vector<tools::PackRect> own;
            for (const Glyph& g : fonts[fi].glyphs)
                if (g.w > 0) own.push_back(rects[g.rect]);
            std::vector<tools::PageSize> one;
            if (!tools::pack_pages(own, page_size, one, error)) return fail(error);
            if (one.size() != 1) return fail(fonts[fi].name + " does not fit one page");
            size_t k = 0;
            for (const Glyph& g : fonts[fi].glyphs)
                if (g.w > 0) {
                    rects[g.rect] = own[k++];
                    rects[g.rect].page = static_cast<int>(pages.size());
                }
            font_page[fi] = static_cast<int>(pages.size());
            pages.push_back(one[0]);
        }
    }

    // Coverage rounded to a few levels: at text sizes 16 steps of edge softness look
    // the same as 256 and the page compresses to two thirds.
    const std::array<uint8_t, 256> levels = rounding_table(config.value("alpha_levels", 256));

    std::vector<tools::Image> images(pages.size());
    json page_names = json::array();
    for (size_t p = 0; p < pages.size(); ++p) {
        images[p].w = pages[p].w;
        images[p].h = pages[p].h;
        // White everywhere, coverage in alpha: text is tinted by the blend colour.
        images[p].rgba.assign(static_cast<size_t>(pages[p].w) * pages[p].h * 4, 0);
        for (size_t i = 0; i < images[p].rgba.size(); i += 4) images[p].rgba[i] = images[p].rgba[i + 1] =
            images[p].rgba[i + 2] = 255;
        page_names.push_back("font" + std::to_string(p) + ".png");
    }
    // A field rounded to "levels" steps moves the edge by up to half a step (in bake pixels:
    // spread / levels), which is what it costs to keep the page small.
    const std::array<uint8_t, 256> sdf_levels = rounding_table(sdf ? config["sdf"].value("levels", 256) : 256);
    for (const SharedFile& file : shared)
        for (const auto& [cp, s] : file.glyphs) {
            if (s.w <= 0) continue;
            const tools::PackRect& r = rects[s.rect];
            tools::Image& page = images[static_cast<size_t>(r.page)];
            for (int gy = 0; gy < s.h; ++gy)
                for (int gx = 0; gx < s.w; ++gx)
                    page.rgba[(static_cast<size_t>(r.y + padding + gy) * page.w + (r.x + padding + gx)) * 4 + 3] =
                        sdf_levels[s.field[static_cast<size_t>(gy) * s.w + gx]];
        }

    std::string out = "{\"pages\":" + page_names.dump() + ",\n\"fonts\":[\n";
    for (size_t fi = 0; fi < fonts.size(); ++fi) {
        const BakedFont& font = fonts[fi];
        json glyphs = json::object();
        for (const Glyph& g : font.glyphs) {
            int x = 0, y = 0;
            if (g.w > 0) {
                const tools::PackRect& r = rects[g.rect];
                x = r.x + padding;
                y = r.y + padding;
            }
            if (g.w > 0 && !sdf) {
                const tools::PackRect& r = rects[g.rect];
                tools::Image& page = images[static_cast<size_t>(r.page)];
                for (int gy = 0; gy < g.h; ++gy)
                    for (int gx = 0; gx < g.w; ++gx)
                        page.rgba[(static_cast<size_t>(y + gy) * page.w + (x + gx)) * 4 + 3] =
                            levels[g.coverage[static_cast<size_t>(gy) * g.w + gx]];
            }
            if (sdf) glyphs[std::to_string(g.codepoint)] = {x, y, g.w, g.h, g.xoff, g.yoff, round2(g.advance)};
            else glyphs[std::to_string(g.codepoint)] = {x, y, g.w, g.h, static_cast<int>(g.xoff),
                                                        static_cast<int>(g.yoff), round2(g.advance)};
        }
        json entry = {{"name", font.name}, {"size", font.size}, {"line_height", font.line_height},
                      {"ascent", font.ascent}, {"page", font_page[fi]}, {"glyphs", glyphs}};
        if (sdf) {
            entry["sdf"] = true;
            entry["texel_scale"] = static_cast<double>(font.size) / sdf_size;
        }
        out += entry.dump();
        out += fi + 1 < fonts.size() ? ",\n" : "\n";
        std::printf("font %s: %d px, line %.0f, %zu glyphs, page %d\n", font.name.c_str(), font.size,
                    font.line_height, font.glyphs.size(), font_page[fi]);
    }
    out += "]}\n";
    for (size_t p = 0; p < pages.size(); ++p)
        if (!tools::write_page_png(out_dir + "/" + page_names[p].get<std::string>(), images[p], false, error))
            return fail(error);
    if (!tools::write_file(out_dir + "/fonts.json", out)) return fail("cannot write fonts.json");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {  // a malformed config: report it as a build error
        return fail(e.what());
    }
}
