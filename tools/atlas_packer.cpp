// brixo_atlas_packer JOB.json OUT_DIR
// Packs rasterised sprite frames into atlas pages and writes the "sprites.json"
// the runtime reads. The job comes from tools/assets.py, which has already
// merged the fragments, resolved origins and checked sizes:
//   {"page_size":2048,"padding":2,"sprites":[{"name","number"?,"width","height",
//    "xorigin","yorigin","mask":"auto"|"full"|[l,t,r,b],"frames":[["file.png",x,y],...]}],
//    "quantise":true}
// Frames go on the pages without their clear border; identical ones share one atlas rect
// (blank layers, held poses). Pages are written as 256-colour PNGs unless "quantise" is false: flat outlined art
// loses next to nothing and the pages shrink to a third.
#include <algorithm>
#include <array>
#include <unordered_map>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/tool_support.h"

namespace {

using nlohmann::json;

struct Frame {
    tools::Image pixels;  // the whole frame
    tools::Image trimmed; // what goes on the page: the frame less its clear border
    int ox = 0, oy = 0;   // where `trimmed` sits in the frame
    size_t rect = 0;      // index into the pack rects (shared by identical frames)
};

struct Sprite {
    json source;
    int width = 0, height = 0;
    std::vector<Frame> frames;
    std::array<int, 4> bbox{0, 0, 0, 0};
};

int fail(const std::string& message) {
    std::fprintf(stderr, "brixo_atlas_packer: %s\n", message.c_str());
    return 1;
}

// The tight box of pixels with alpha > 0 over every frame; [0,0,0,0] for a blank sprite.
std::array<int, 4> alpha_box(const Sprite& s) {
    int l = s.width, t = s.height, r = -1, b = -1;
    for (const Frame& f : s.frames) {
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (f.pixels.rgba[(static_cast<size_t>(y) * s.width + x) * 4 + 3] > 0) {
                    l = std::min(l, x); t = std::min(t, y);
                    r = std::max(r, x); b = std::max(b, y);
                }
    }
    if (r < 0) return {0, 0, 0, 0};
    return {l, t, r, b};
}

// The frame less its fully clear border, with one clear pixel kept round what shows so that
// linear filtering at the edge blends towards clear exactly as it did in the whole frame.
// Most frames are two-thirds clear: the pages shrink by about that.
void trim(Frame& f) {
    const tools::Image& p = f.pixels;
    int l = p.w, t = p.h, r = -1, b = -1;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.rgba[(static_cast<size_t>(y) * p.w + x) * 4 + 3] > 0) {
                l = std::min(l, x); t = std::min(t, y);
                r = std::max(r, x); b = std::max(b, y);
            }
    if (r < 0) l = t = r = b = 0;  // a blank frame keeps one clear pixel
    else l = std::max(l - 1, 0), t = std::max(t - 1, 0), r = std::min(r + 1, p.w - 1), b = std::min(b + 1, p.h - 1);
    f.ox = l;
    f.oy = t;
    f.trimmed.w = r - l + 1;
    f.trimmed.h = b - t + 1;
    f.trimmed.rgba.resize(static_cast<size_t>(f.trimmed.w) * f.trimmed.h * 4);
    for (int y = 0; y < f.trimmed.h; ++y) {
        const uint8_t* row = &p.rgba[(static_cast<size_t>(t + y) * p.w + l) * 4];
        std::copy(row, row + f.trimmed.w * 4, &f.trimmed.rgba[static_cast<size_t>(y) * f.trimmed.w * 4]);
    }
}

// Copies a frame into a page at (x, y) and repeats its edge pixels `extrude` px outward,
// so that linear filtering at the frame's edge never picks up a neighbour.
void blit(tools::Image& page, const tools::Image& f, int x, int y, int extrude) {
    for (int dy = -extrude; dy < f.h + extrude; ++dy) {
        int sy = std::clamp(dy, 0, f.h - 1);
        for (int dx = -extrude; dx < f.w + extrude; ++dx) {
            int sx = std::clamp(dx, 0, f.w - 1);
            const uint8_t* src = &f.rgba[(static_cast<size_t>(sy) * f.w + sx) * 4];
            uint8_t* dst = &page.rgba[(static_cast<size_t>(y + dy) * page.w + (x + dx)) * 4];
            std::copy(src, src + 4, dst);
        }
    }
}

}  // namespace

int run(int argc, char** argv) {
    if (argc != 3) return fail("usage: brixo_atlas_packer JOB.json OUT_DIR");
    std::string text, error;
    if (!tools::read_file(argv[1], text)) return fail(std::string("cannot read ") + argv[1]);
    json job = json::parse(text, nullptr, false);
    if (job.is_discarded() || !job.contains("sprites")) return fail("bad job file");
    const std::string out_dir = argv[2];
    const int page_size = job.value("page_size", 2048);
    const int padding = job.value("padding", 2);
    const int extrude = std::min(padding, 1);
    const bool quantise = job.value("quantise", true);

    // Load frames; identical frames share a rect.
    std::map<std::string, tools::Image> files;
    std::vector<Sprite> sprites;
    std::vector<tools::PackRect> rects;
    std::vector<const tools::Image*> rect_pixels;
    std::unordered_map<uint64_t, std::vector<size_t>> seen;  // pixel hash -> rects with it
    for (const json& src : job["sprites"]) {
        Sprite s;
        s.source = src;
        s.width = src.at("width").get<int>();
        s.height = src.at("height").get<int>();
        const std::string name = src.at("name").get<std::string>();
        for (const json& fr : src.at("frames")) {
            const std::string path = fr.at(0).get<std::string>();
            const int fx = fr.at(1).get<int>(), fy = fr.at(2).get<int>();
            auto it = files.find(path);
            if (it == files.end()) {
                tools::Image img;
                if (!tools::load_png(path, img, error)) return fail(name + ": " + error);
                it = files.emplace(path, std::move(img)).first;
            }
            const tools::Image& img = it->second;
            if (fx < 0 || fy < 0 || fx + s.width > img.w || fy + s.height > img.h)
                return fail(name + ": frame outside " + path);
            Frame f;
            f.pixels.w = s.width;
            f.pixels.h = s.height;
            f.pixels.rgba.resize(static_cast<size_t>(s.width) * s.height * 4);
            for (int y = 0; y < s.height; ++y) {
                const uint8_t* row = &img.rgba[(static_cast<size_t>(fy + y) * img.w + fx) * 4];
                std::copy(row, row + s.width * 4, &f.pixels.rgba[static_cast<size_t>(y) * s.width * 4]);
            }
            s.frames.push_back(std::move(f));
        }
        if (s.frames.empty()) return fail(name + ": no frames");
        sprites.push_back(std::move(s));
    }
    for (Sprite& s : sprites) {
        for (Frame& f : s.frames) {
            trim(f);
            const tools::Image& shown = f.trimmed;
            uint64_t hash = 1469598103934665603ull;  // FNV-1a over size and pixels
            auto mix = [&hash](uint8_t b) { hash = (hash ^ b) * 1099511628211ull; };
            for (int k = 0; k < 4; ++k) {
                mix(static_cast<uint8_t>(shown.w >> (8 * k)));
                mix(static_cast<uint8_t>(shown.h >> (8 * k)));
            }
            for (uint8_t b : shown.rgba) mix(b);
            std::vector<size_t>& same = seen[hash];
            auto match = std::find_if(same.begin(), same.end(), [&](size_t r) {
                return rect_pixels[r]->w == shown.w && rect_pixels[r]->h == shown.h && rect_pixels[r]->rgba == shown.rgba;
            });
            if (match != same.end()) {
                f.rect = *match;
            } else {
                f.rect = rects.size();
                same.push_back(f.rect);
                rects.push_back({shown.w + 2 * padding, shown.h + 2 * padding});
                rect_pixels.push_back(&shown);
            }
        }
    }

    std::vector<tools::PageSize> pages;
    if (!tools::pack_pages(rects, page_size, pages, error)) return fail(error);

    json page_names = json::array();
    std::vector<tools::Image> page_images(pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        page_images[p].w = pages[p].w;
        page_images[p].h = pages[p].h;
        page_images[p].rgba.assign(static_cast<size_t>(pages[p].w) * pages[p].h * 4, 0);
        page_names.push_back("atlas" + std::to_string(p) + ".png");
    }
    for (size_t i = 0; i < rects.size(); ++i)
        blit(page_images[static_cast<size_t>(rects[i].page)], *rect_pixels[i], rects[i].x + padding,
             rects[i].y + padding, extrude);
    for (size_t p = 0; p < pages.size(); ++p) {
        size_t colours = 0;
        const std::string path = out_dir + "/" + page_names[p].get<std::string>();
        if (!tools::write_page_png(path, page_images[p], quantise, error, &colours)) return fail(error);
        std::printf("atlas: %s %dx%d, %zu colours%s\n", page_names[p].get<std::string>().c_str(), pages[p].w,
                    pages[p].h, colours, quantise && colours > 256 ? " -> 256" : "");
    }

    // sprites.json: one sprite a line, so a diff of two builds reads well.
    std::string out = "{\"pages\":" + page_names.dump() + ",\n\"sprites\":[\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        const json& src = s.source;
        std::array<int, 4> bbox{0, 0, s.width - 1, s.height - 1};
        const json& mask = src.at("mask");
        if (mask.is_string() && mask.get<std::string>() == "auto") bbox = alpha_box(s);
        else if (mask.is_array()) bbox = mask.get<std::array<int, 4>>();
        json entry = json::object();
        entry["name"] = src.at("name");
        if (src.contains("number") && !src["number"].is_null()) entry["number"] = src["number"];
        entry["width"] = s.width;
        entry["height"] = s.height;
        entry["xorigin"] = src.at("xorigin");
        entry["yorigin"] = src.at("yorigin");
        entry["frames"] = s.frames.size();
        entry["bbox"] = bbox;
        json atlas = json::array();
        for (const Frame& f : s.frames) {
            const tools::PackRect& r = rects[f.rect];
            atlas.push_back({r.page, r.x + padding, r.y + padding, f.trimmed.w, f.trimmed.h, f.ox, f.oy});
        }
        entry["atlas"] = atlas;
        out += entry.dump();
        out += i + 1 < sprites.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    if (!tools::write_file(out_dir + "/sprites.json", out)) return fail("cannot write sprites.json");

    long long used = 0, total = 0;
    for (const auto& r : rects) used += 1LL * r.w * r.h;
    for (const auto& p : pages) total += 1LL * p.w * p.h;
    std::printf("atlas: %zu sprites, %zu unique frames on %zu page(s), %.0f%% filled\n", sprites.size(), rects.size(),
                pages.size(), total ? 100.0 * used / total : 0.0);
    return 0;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {  // a malformed job: report it as a build error
        return fail(e.what());
    }
}
