/*
 * Packs rectangles onto pages, reads and writes PNGs and whole files, and shrinks pages to palette
 * images. True-colour output goes through stb with zlib doing the compression, while palette
 * output is assembled chunk by chunk here because it needs its own PLTE and tRNS data. For a page,
 * the colours are counted first; that count and the lossy flag choose between the two routes, and
 * on the palette route each distinct colour is matched to an entry before the pixels become
 * indices. Functions return false on failure, and those with an error parameter put the reason
 * there.
 */
#include "tools/tool_support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <zlib.h>

// stb's own deflate is fast but loose; zlib at level 9 makes the pages noticeably smaller.
static unsigned char* zlib_compress(unsigned char* data, int data_len, int* out_len, int /*quality*/) {
    // Holds the buffer's capacity on the way in and the compressed length after compress2;
    // compressBound makes room for the worst case.
    uLongf size = compressBound(static_cast<uLong>(data_len));
    // Must come from malloc, because stb takes ownership of the buffer and releases it with free.
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) return nullptr;
    if (compress2(out, &size, data, static_cast<uLong>(data_len), 9) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *out_len = static_cast<int>(size);
    return out;
}

// Has to be defined before stb_image_write.h is included, since the implementation picks its
// compressor at that point.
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
    // Works on copies, so with commit false the caller's rects stay untouched and a page size can
    // be tried out.
    std::vector<stbrp_rect> r(todo.size());
    for (size_t i = 0; i < todo.size(); ++i) {
        r[i].id = static_cast<int>(i);
        r[i].w = rects[todo[i]].w;
        r[i].h = rects[todo[i]].h;
    }
    // One node per pixel of width, the amount stb_rect_pack needs to pack without rounding widths
    // up.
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
    // Ascending order keeps the next page's input independent of the order in which the packer
    // returned its results.
    std::sort(left.begin(), left.end());
    return left;
}

}  // namespace

// Each round first tries to finish with one small page, and otherwise fills a max_size page and
// carries the leftovers on. An oversized rect is rejected before anything is placed; no rects at
// all gives success with no pages.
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
    // With max_size below 64 this list stays empty and every page is max_size square.
    for (int w = 64; w <= max_size; w *= 2)
        for (int h = 64; h <= max_size; h *= 2) sizes.push_back({w, h});
    std::stable_sort(sizes.begin(), sizes.end(), [](PageSize a, PageSize b) {
        // The 1LL widens before multiplying, so large pages can't overflow int. The resulting
        // order starts 64x64, 128x64, 64x128, 128x128, 256x64, 64x256: on equal area the squarer
        // comes first, then the wider.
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
            // Cheap rejection before a real packing attempt; enough area is necessary but doesn't
            // prove that the shapes fit.
            if (area > 1LL * s.w * s.h) continue;
            if (pack_one(rects, todo, s.w, s.h, page, false).empty()) {
                // Repeats the successful trial with the same input, this time storing page and
                // position in the rects.
                pack_one(rects, todo, s.w, s.h, page, true);
                pages.push_back(s);
                todo.clear();
                done = true;
                break;
            }
        }
        if (done) break;
        std::vector<size_t> left = pack_one(rects, todo, max_size, max_size, page, true);
        // Without this check a round that places nothing would repeat forever. Pages and
        // placements from earlier rounds stay in the output when it fails.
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
    // The 4 makes stb expand any PNG to RGBA; n receives the file's own channel count, which isn't
    // used.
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

// An empty file counts as success and gives an empty string; out is left alone when the file can't
// be opened.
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
    // If opening failed, the stream is already in a failed state and this write does nothing, so
    // the one test below covers both cases.
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace tools

// ---- indexed pages -------------------------------------------------------------

namespace tools {
namespace {

using Rgba = std::array<uint8_t, 4>;

// Red goes in the lowest byte and alpha in the highest, whatever the machine's byte order, so c >>
// 24 reads alpha alone. Opaque red (255, 0, 0, 255) becomes 0xFF0000FF.
uint32_t pack(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

Rgba unpack(uint32_t c) {
    return {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16),
            static_cast<uint8_t>(c >> 24)};
}

// Colour in the space we measure distances in: premultiplied, alpha weighted twice, so
// that edge pixels of different hues but equal coverage land close together.
std::array<double, 4> space(uint32_t c) {
    Rgba v = unpack(c);
    // At alpha 10, pure red lands on (10, 0, 0, 20) and pure green on (0, 10, 0, 20), a squared
    // distance of 200; fully opaque, the same pair is 130050 apart.
    double a = v[3] / 255.0;
    return {v[0] * a, v[1] * a, v[2] * a, v[3] * 2.0};
}

struct Entry { uint32_t colour; uint64_t count; std::array<double, 4> pos; };

// Median cut over the histogram; returns at most `max` colours (never the fully clear one).
std::vector<uint32_t> median_cut(std::vector<Entry> entries, size_t max) {
    // A half-open range of entries. Splitting sorts only inside its own range, so the other boxes
    // stay valid.
    struct Box { size_t begin, end; double score; int axis; };
    auto measure = [&](Box& b) {
        std::array<double, 4> lo{1e9, 1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9, -1e9};
        uint64_t n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (int k = 0; k < 4; ++k) {
                lo[k] = std::min(lo[k], entries[i].pos[k]);
                hi[k] = std::max(hi[k], entries[i].pos[k]);
            }
            n += entries[i].count;
        }
        b.axis = 0;
        for (int k = 1; k < 4; ++k)
            if (hi[k] - lo[k] > hi[b.axis] - lo[b.axis]) b.axis = k;
        double range = hi[b.axis] - lo[b.axis];
        // Weighs spread above pixel count: range 20 over 9 pixels scores 1200 and beats range 10
        // over 100 pixels at 1000. A single colour gets -1 because it can't be split.
        b.score = b.end - b.begin > 1 ? range * range * std::sqrt(static_cast<double>(n)) : -1;
    };
    std::vector<Box> boxes{{0, entries.size(), 0, 0}};
    measure(boxes[0]);
    while (boxes.size() < max) {
        auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.score < b.score; });
        // The best box can't be divided, so none can; the palette then ends up smaller than max.
        if (it->score <= 0) break;
        Box box = *it;
        std::sort(entries.begin() + static_cast<long>(box.begin), entries.begin() + static_cast<long>(box.end),
                  [axis = box.axis](const Entry& a, const Entry& b) {
                      // Ties fall back to the colour value, because std::sort isn't stable and the
                      // split would otherwise depend on its internals.
                      return a.pos[axis] < b.pos[axis] || (a.pos[axis] == b.pos[axis] && a.colour < b.colour);
                  });
        uint64_t total = 0, run = 0;
        for (size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
        size_t split = box.begin + 1;
        // Cuts where half the pixels, not half the colours, are reached: counts 5, 1, 1 split
        // after the first. Stopping before the last entry keeps both halves non-empty, so 1, 1, 5
        // split after the second.
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            run += entries[i].count;
            split = i + 1;
            if (run * 2 >= total) break;
        }
        Box a{box.begin, split, 0, 0}, b{split, box.end, 0, 0};
        measure(a);
        measure(b);
        *it = a;
        // Must follow the assignment through it, since push_back may reallocate the vector and
        // invalidate that iterator.
        boxes.push_back(b);
    }
    std::vector<uint32_t> palette;
    for (const Box& b : boxes) {
        // The box's count-weighted mean, taken in premultiplied space.
        double sum[4] = {0, 0, 0, 0};
        uint64_t n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            Rgba v = unpack(entries[i].colour);
            double a = v[3];
            // Weighting by alpha keeps faint pixels from tinting the result: red 200 at alpha 255
            // and red 100 at alpha 51, one pixel each, give 56100 / 306, so 183 with alpha 153.
            for (int k = 0; k < 3; ++k) sum[k] += v[k] * a * entries[i].count;
            sum[3] += a * entries[i].count;
            n += entries[i].count;
        }
        Rgba out{0, 0, 0, 0};
        if (sum[3] > 0) {
            for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(std::clamp(std::lround(sum[k] / sum[3]), 0L, 255L));
            // The lower bound of 1 keeps a visible colour from rounding down to fully clear.
            out[3] = static_cast<uint8_t>(std::clamp(std::lround(sum[3] / n), 1L, 255L));
        }
        palette.push_back(pack(out.data()));
    }
    return palette;
}

// Most significant byte first, as PNG requires: 13 is written as 00 00 00 0D.
void put_u32(std::string& s, uint32_t v) {
    for (int k = 3; k >= 0; --k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void chunk(std::string& png, const char* type, const std::string& data) {
    put_u32(png, static_cast<uint32_t>(data.size()));
    // The length field counts the data alone, while the CRC covers type and data, so these two are
    // joined first.
    std::string body = std::string(type, 4) + data;
    png += body;
    put_u32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

bool write_indexed(const std::string& path, int w, int h, const std::vector<uint8_t>& index,
                   const std::vector<uint32_t>& palette, std::string& error) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put_u32(ihdr, static_cast<uint32_t>(w));
    put_u32(ihdr, static_cast<uint32_t>(h));
    // The explicit length matters because the literal contains zero bytes; without it the string
    // would end after two.
    ihdr += std::string("\x08\x03\x00\x00\x00", 5);  // 8-bit palette, no interlace
    chunk(png, "IHDR", ihdr);
    std::string plte, trns;
    size_t last_translucent = 0;
    for (size_t i = 0; i < palette.size(); ++i) {
        Rgba c = unpack(palette[i]);
        plte += std::string(reinterpret_cast<const char*>(c.data()), 3);
        trns.push_back(static_cast<char>(c[3]));
        // One past the last entry that isn't opaque. PNG treats entries beyond the end of tRNS as
        // opaque, so alphas 0, 255, 128, 255 need only three bytes.
        if (c[3] != 255) last_translucent = i + 1;
    }
    chunk(png, "PLTE", plte);
    if (last_translucent) chunk(png, "tRNS", trns.substr(0, last_translucent));
    // Palette images compress best unfiltered (filter byte 0 on every row).
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(w + 1) * h);
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), index.begin() + static_cast<long>(y) * w, index.begin() + static_cast<long>(y + 1) * w);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string idat(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(idat.data()), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        error = path + ": deflate failed";
        return false;
    }
    // compress2 has replaced the capacity with the real length; the unused tail must go before the
    // chunk's size and CRC are computed.
    idat.resize(size);
    chunk(png, "IDAT", idat);
    chunk(png, "IEND", "");
    if (!write_file(path, png)) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace

bool write_page_png(const std::string& path, const Image& image, bool lossy, std::string& error, size_t* colours) {
    const size_t n = static_cast<size_t>(image.w) * image.h;
    std::map<uint32_t, uint64_t> histogram;
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = pack(&image.rgba[i * 4]);
        // Clear pixels may carry leftover RGB values; without folding them, each would count as a
        // separate colour and could push the page past 256.
        if ((c >> 24) == 0) c = 0;  // every clear pixel is the same colour
        ++histogram[c];
    }
    // Set before the routes part, so the caller gets the count from the source image even when the
    // palette is reduced.
    if (colours) *colours = histogram.size();
    if (histogram.size() > 256 && !lossy) return write_png(path, image, error);

    std::vector<uint32_t> palette{0};  // index 0 is fully clear
    if (histogram.size() <= 256) {
        for (const auto& [c, count] : histogram)
            if (c != 0) palette.push_back(c);
    } else {
        std::vector<Entry> entries;
        for (const auto& [c, count] : histogram)
            if (c != 0) entries.push_back({c, count, space(c)});
        // 255 rather than 256, because index 0 is already taken by the clear colour.
        for (uint32_t c : median_cut(std::move(entries), 255)) palette.push_back(c);
    }
    std::vector<std::array<double, 4>> pal_pos;
    for (uint32_t c : palette) pal_pos.push_back(space(c));
    // The search runs once per distinct colour instead of once per pixel; the pixel loop below
    // only looks results up.
    std::map<uint32_t, uint8_t> nearest;
    for (const auto& [c, count] : histogram) {
        if (c == 0) {
            nearest[c] = 0;
            continue;
        }
        auto p = space(c);
        size_t best = 1;
        double best_d = 1e300;
        // Starts at 1 so that the search never picks the clear entry for a visible pixel, however
        // faint.
        for (size_t i = 1; i < palette.size(); ++i) {
            double d = 0;
            for (int k = 0; k < 4; ++k) d += (p[k] - pal_pos[i][k]) * (p[k] - pal_pos[i][k]);
            if (d < best_d) {
                best_d = d;
                best = i;
            }
        }
        nearest[c] = static_cast<uint8_t>(best);
    }
    std::vector<uint8_t> index(n);
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = pack(&image.rgba[i * 4]);
        // Folds clear pixels exactly as the histogram did, so each key is already in the map and
        // the lookup inserts nothing.
        index[i] = nearest[(c >> 24) == 0 ? 0 : c];
    }
    return write_indexed(path, image.w, image.h, index, palette, error);
}

}  // namespace tools
