#include "tools/tool_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <zlib.h>

// stb's own deflate is fast but loose; zlib at level 9 makes the pages noticeably smaller.
static unsigned char* zlib_compress(unsigned char* data, int data_len, int* out_len, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(data_len));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) return nullptr;
    if (compress2(out, &size, data, static_cast<uLong>(data_len), 9) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *out_len = static_cast<int>(size);
    return out;
}

#define STBIW_ZLIB_COMPRESS zlib_compress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

namespace tools {
namespace {

// Packs the rects listed in `todo` into one w x h page; returns the indices left over.
std::vector<size_t> pack_one(std::vector<PackRect>& rects, const std::vector<size_t>& todo, int w, int h,
                             int page, bool commit) {
    std::vector<stbrp_rect> r(todo.size());
    for (size_t i = 0; i < todo.size(); ++i) {
        r[i].id = static_cast<int>(i);
        r[i].w = rects[todo[i]].w;
        r[i].h = rects[todo[i]].h;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(w));
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), w);
    stbrp_setup_heuristic(&ctx, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    stbrp_pack_rects(&ctx, r.data(), static_cast<int>(r.size()));
    std::vector<size_t> left;
    for (const stbrp_rect& p : r) {
        size_t index = todo[static_cast<size_t>(p.id)];
        if (!p.was_packed) {
            left.push_back(index);
        } else if (commit) {
            rects[index].page = page;
            rects[index].x = p.x;
            rects[index].y = p.y;
        }
    }
    std::sort(left.begin(), left.end());
    return left;
}

}  // namespace

bool pack_pages(std::vector<PackRect>& rects, int max_size, std::vector<PageSize>& pages, std::string& error) {
    pages.clear();
    for (const PackRect& r : rects) {
        if (r.w > max_size || r.h > max_size) {
            error = "a " + std::to_string(r.w) + "x" + std::to_string(r.h) + " rect does not fit a " +
                    std::to_string(max_size) + " page";
            return false;
        }
    }
    std::vector<size_t> todo(rects.size());
    for (size_t i = 0; i < todo.size(); ++i) todo[i] = i;

    // Candidate sizes for a last page, smallest area first (squarer first on ties).
    std::vector<PageSize> sizes;
    for (int w = 64; w <= max_size; w *= 2)
        for (int h = 64; h <= max_size; h *= 2) sizes.push_back({w, h});
    std::stable_sort(sizes.begin(), sizes.end(), [](PageSize a, PageSize b) {
        long long aa = 1LL * a.w * a.h, ba = 1LL * b.w * b.h;
        if (aa != ba) return aa < ba;
        return std::abs(a.w - a.h) < std::abs(b.w - b.h) || (std::abs(a.w - a.h) == std::abs(b.w - b.h) && a.w > b.w);
    });

    while (!todo.empty()) {
        const int page = static_cast<int>(pages.size());
        bool done = false;
        for (PageSize s : sizes) {
            long long area = 0;
            for (size_t i : todo) area += 1LL * rects[i].w * rects[i].h;
            if (area > 1LL * s.w * s.h) continue;
            if (pack_one(rects, todo, s.w, s.h, page, false).empty()) {
                pack_one(rects, todo, s.w, s.h, page, true);
                pages.push_back(s);
                todo.clear();
                done = true;
                break;
            }
        }
        if (done) break;
        std::vector<size_t> left = pack_one(rects, todo, max_size, max_size, page, true);
        if (left.size() == todo.size()) {
            error = "packing made no progress";
            return false;
        }
        pages.push_back({max_size, max_size});
        todo = std::move(left);
    }
    return true;
}

bool load_png(const std::string& path, Image& out, std::string& error) {
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &out.w, &out.h, &n, 4);
    if (!data) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot read");
        return false;
    }
    out.rgba.assign(data, data + static_cast<size_t>(out.w) * out.h * 4);
    stbi_image_free(data);
    return true;
}

bool write_png(const std::string& path, const Image& image, std::string& error) {
    if (!stbi_write_png(path.c_str(), image.w, image.h, 4, image.rgba.data(), image.w * 4)) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool write_file(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace tools
