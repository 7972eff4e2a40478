// The downloaded asset pack ("game.pak"): gzip of a sequence of entries, each
// u32le name length, name, u32le data length, data (runtime/assets.h).
// Opened once; entries are read by path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class AssetPack {
public:
    // Inflates and indexes a pack; an error text on a damaged pack.
    static std::optional<AssetPack> open(const uint8_t* data, size_t size, std::string* error);
    // Indexes a pack the page has already inflated.
    static std::optional<AssetPack> open_inflated(std::string raw, std::string* error);
    // Adds the entries of another pack; its entries win over ours of the same path.
    void merge(AssetPack&& other);
    // The bytes of one entry, nothing when the pack has no such path.
    std::optional<std::string_view> find(std::string_view path) const;
    size_t size() const { return m_entries.size(); }

private:
    struct Span { size_t chunk, offset, length; };
    std::vector<std::string> m_chunks;  // inflated packs, kept whole
    std::unordered_map<std::string, Span> m_entries;
};

}  // namespace rt
