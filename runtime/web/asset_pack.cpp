/*
 * Unpacks a gzip-compressed bundle of named files and looks them up by path. open() checks and
 * inflates the data, then open_inflated() walks the entries and records where each one's bytes
 * lie. The inflated text is kept whole as a chunk, and an entry is only a chunk number, an offset
 * and a length, so find() hands out views without copying. merge() takes over another pack's
 * chunks and renumbers its entries to match.
 */
#include "runtime/web/asset_pack.h"

#include <algorithm>
#include <array>

#include "runtime/web/inflate.h"

namespace rt {
namespace {

constexpr uint8_t k_flag_hcrc = 0x02, k_flag_extra = 0x04, k_flag_name = 0x08, k_flag_comment = 0x10;
constexpr size_t k_max_pack = size_t(1) << 30;  // no pack of ours comes near this

// Little-endian whatever the host's byte order, and p need not be aligned: 2C 01 00 00 reads as
// 300.
uint32_t read_u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t crc32(const uint8_t* data, size_t size) {
    // The table is built once, on the first call.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// The raw deflate stream inside a gzip member, or false with an error.
bool gunzip(const uint8_t* data, size_t size, std::string& out, std::string* error) {
    // 18 bytes are the fixed header of 10 and the trailer of 8; the third byte, 8, names deflate
    // as the method.
    if (size < 18 || data[0] != 0x1f || data[1] != 0x8b || data[2] != 8) return fail(error, "not a gzip file");
    uint8_t flags = data[3];
    size_t pos = 10;
    // The optional fields have a fixed order: extra, name, comment, header checksum. Each is
    // skipped to find where the deflate data starts.
    if (flags & k_flag_extra) {
        if (pos + 2 > size) return fail(error, "truncated gzip header");
        pos += 2 + (size_t(data[pos]) | size_t(data[pos + 1]) << 8);
    }
    for (uint8_t f : {k_flag_name, k_flag_comment}) {
        if (!(flags & f)) continue;
        while (pos < size && data[pos] != 0) ++pos;
        ++pos;
    }
    if (flags & k_flag_hcrc) pos += 2;
    // Also catches a skipped field that ran past the end, before the subtraction below could wrap.
    if (pos + 8 > size) return fail(error, "truncated gzip file");
    uint32_t want_crc = read_u32(data + size - 8), want_size = read_u32(data + size - 4);
    size_t deflate_size = size - 8 - pos;
    out.clear();
    // The trailer's size is only a hint until the checksum agrees.
    out.reserve(std::min<size_t>(want_size, std::min(k_max_pack, size * 64)));
    std::string reason;
    if (!inflate_raw(data + pos, deflate_size, out, &reason)) {
        if (error) *error = "damaged deflate data: " + reason;
        return false;
    }
    if (uint32_t(out.size()) != want_size || crc32(reinterpret_cast<const uint8_t*>(out.data()), out.size()) != want_crc)
        return fail(error, "checksum mismatch");
    return true;
}

}  // namespace

std::optional<AssetPack> AssetPack::open(const uint8_t* data, size_t size, std::string* error) {
    if (size > k_max_pack) {
        if (error) *error = "pack too large";
        return std::nullopt;
    }
    std::string raw;
    if (!gunzip(data, size, raw, error)) return std::nullopt;
    return open_inflated(std::move(raw), error);
}

std::optional<AssetPack> AssetPack::open_inflated(std::string raw, std::string* error) {
    AssetPack pack;
    const auto* p = reinterpret_cast<const uint8_t*>(raw.data());
    size_t pos = 0, n = raw.size();
    // An entry is a name length, the name, a data length and the data. Name "a" with data "hi"
    // takes 11 bytes, and its span has offset 9 and length 2.
    while (pos < n) {
        if (n - pos < 4) break;
        size_t name_len = read_u32(p + pos);
        pos += 4;
        // Compared with what is left, since pos + name_len could wrap where size_t has 32 bits.
        if (name_len > n - pos) break;
        std::string name(raw, pos, name_len);
        pos += name_len;
        if (n - pos < 4) break;
        size_t data_len = read_u32(p + pos);
        pos += 4;
        if (data_len > n - pos) break;
        // A name that occurs twice keeps its last entry.
        pack.m_entries[std::move(name)] = Span{0, pos, data_len};
        pos += data_len;
    }
    if (pos != n) {
        if (error) *error = "truncated pack entry";
        return std::nullopt;
    }
    // Spans store offsets rather than pointers, so they stay right when the string is moved.
    pack.m_chunks.push_back(std::move(raw));
    return pack;
}

void AssetPack::merge(AssetPack&& other) {
    // Taken before the chunks are appended: with 2 chunks here, the other pack's chunk 0 becomes
    // chunk 2. Where both packs have a path, the other's entry wins.
    size_t base = m_chunks.size();
    for (auto& chunk : other.m_chunks) m_chunks.push_back(std::move(chunk));
    for (auto& [name, span] : other.m_entries) m_entries[name] = Span{span.chunk + base, span.offset, span.length};
    other.m_chunks.clear();
    other.m_entries.clear();
}

std::optional<std::string_view> AssetPack::find(std::string_view path) const {
    auto it = m_entries.find(std::string(path));
    if (it == m_entries.end()) return std::nullopt;
    const Span& s = it->second;
    // The view points into this pack's chunk, so it must not outlive the pack. An empty file gives
    // an empty view, a missing one nullopt.
    return std::string_view(m_chunks[s.chunk]).substr(s.offset, s.length);
}

}  // namespace rt
