/*
 * Reads an image's size from fixed byte positions in its header, trying PNG first and then the
 * three WebP chunk kinds. The format readers only extract numbers; image_size applies the limits
 * and writes the results.
 */
#include "runtime/image_size.h"

#include <cstdint>
#include <cstring>

namespace rt {

namespace {

constexpr int k_max_side = 16384;

// Goes through unsigned char, since a plain char may be negative and would spread its sign over
// the higher bits.
uint32_t byte_at(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

uint32_t be32(std::string_view s, size_t i) {
    return byte_at(s, i) << 24 | byte_at(s, i + 1) << 16 | byte_at(s, i + 2) << 8 | byte_at(s, i + 3);
}

uint32_t le24(std::string_view s, size_t i) { return byte_at(s, i) | byte_at(s, i + 1) << 8 | byte_at(s, i + 2) << 16; }

bool png(std::string_view s, uint32_t& w, uint32_t& h) {
    static constexpr char k_sig[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    // 24 bytes reach just past the height, so the reads below stay inside.
    if (s.size() < 24 || std::memcmp(s.data(), k_sig, 8) != 0 || s.substr(12, 4) != "IHDR") return false;
    w = be32(s, 16);
    h = be32(s, 20);
    return true;
}

// The first chunk of a RIFF "WEBP" file says the size: lossless, extended or lossy.
bool webp(std::string_view s, uint32_t& w, uint32_t& h) {
    if (s.size() < 30 || s.substr(0, 4) != "RIFF" || s.substr(8, 4) != "WEBP") return false;
    const std::string_view chunk = s.substr(12, 4);
    if (chunk == "VP8L") {
        if (byte_at(s, 20) != 0x2F) return false;
        // Two 14-bit fields, each holding the side minus one: bits 0xFC07F give 127 + 1 = 128 wide
        // and 63 + 1 = 64 high.
        const uint32_t bits = byte_at(s, 21) | byte_at(s, 22) << 8 | byte_at(s, 23) << 16 | byte_at(s, 24) << 24;
        w = (bits & 0x3FFF) + 1;
        h = ((bits >> 14) & 0x3FFF) + 1;
        return true;
    }
    if (chunk == "VP8X") {
        w = le24(s, 24) + 1;
        h = le24(s, 27) + 1;
        return true;
    }
    if (chunk == "VP8 ") {
        if (byte_at(s, 23) != 0x9D || byte_at(s, 24) != 0x01 || byte_at(s, 25) != 0x2A) return false;
        // The top two bits are a scaling hint, not size.
        w = (byte_at(s, 26) | byte_at(s, 27) << 8) & 0x3FFF;
        h = (byte_at(s, 28) | byte_at(s, 29) << 8) & 0x3FFF;
        return true;
    }
    return false;
}

}  // namespace

bool image_size(std::string_view bytes, int& w, int& h) {
    uint32_t iw = 0, ih = 0;
    if (!png(bytes, iw, ih) && !webp(bytes, iw, ih)) return false;
    // Tested while still unsigned, before a huge PNG side could turn negative as an int.
    if (iw < 1 || ih < 1 || iw > k_max_side || ih > k_max_side) return false;
    w = static_cast<int>(iw);
    h = static_cast<int>(ih);
    return true;
}

}  // namespace rt
