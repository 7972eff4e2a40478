// Shared pieces of the asset tools: page packing over stb_rect_pack, PNG in and
// out, and small file helpers. Native build only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // w * h * 4
};

struct PackRect {
    int w = 0, h = 0;           // size including padding
    int page = -1, x = 0, y = 0;
};

struct PageSize { int w = 0, h = 0; };

// Packs every rect onto pages of at most max_size x max_size; full pages are max_size square and
// the last one is the smallest power-of-two size (from 64) that holds the rest. False when a rect
// cannot fit even an empty page.
bool pack_pages(std::vector<PackRect>& rects, int max_size, std::vector<PageSize>& pages, std::string& error);
// Loads a PNG as RGBA.
bool load_png(const std::string& path, Image& out, std::string& error);
// Writes RGBA as PNG, deflated at zlib's best level (the pages are most of the download).
bool write_png(const std::string& path, const Image& image, std::string& error);
// Writes a page as the smallest PNG we can make of it: an indexed (palette) PNG when it has at most
// 256 colours, or when `lossy` allows reducing it to 256 (median cut, no dithering: flat cartoon art
// keeps its edges); true colour otherwise. Reports the colour count it found in `colours`.
bool write_page_png(const std::string& path, const Image& image, bool lossy, std::string& error,
                    size_t* colours = nullptr);
// Reads a whole file.
bool read_file(const std::string& path, std::string& out);
// Writes a whole file.
bool write_file(const std::string& path, const std::string& data);

}  // namespace tools
