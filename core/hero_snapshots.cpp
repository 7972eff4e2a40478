/*
 * Converts between snapshot records and their JSON text, both directions using the same root name
 * and six member names. Reading is lenient about a record and strict about the file: a bad entry
 * is dropped, while a text that cannot be read as a list gives no result.
 */
#include "core/hero_snapshots.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "runtime/json_list.h"

namespace {

constexpr const char* k_root = "root";

// The member as a finite number, or false.
bool number_member(const nlohmann::json& record, const char* name, double& out) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_number()) return false;
    out = it->get<double>();
    // `out` is already overwritten when this returns false, so the caller must drop the whole
    // record.
    return std::isfinite(out);
}

}  // namespace

std::optional<HeroSnapshots> read_hero_snapshots(std::string_view text) {
    HeroSnapshots records;
    std::string error;
    const bool read = rt::read_json_list(
        text, k_root, "record",
        [&records](const nlohmann::json& entry, std::string&) {
            HeroSnapshot s;
            // Files come from outside: a broken record is skipped, the others still play.
            if (entry.is_object() && number_member(entry, "x", s.x) && number_member(entry, "y", s.y) &&
                number_member(entry, "xscale", s.xscale) && number_member(entry, "yscale", s.yscale) &&
                number_member(entry, "sprite", s.sprite) && number_member(entry, "image", s.image))
                records.push_back(s);
            // True for a skipped entry as well, so one bad record does not fail the file.
            return true;
        },
        error);
    if (!read) return std::nullopt;
    return records;
}

std::string write_hero_snapshots(const HeroSnapshots& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const HeroSnapshot& s : records)
        list.push_back({{"x", s.x}, {"y", s.y}, {"xscale", s.xscale}, {"yscale", s.yscale}, {"sprite", s.sprite},
                        {"image", s.image}});
    // dump() without an indent gives a single line; a non-finite value comes out as null, which
    // the reader then skips as a non-number.
    return nlohmann::json{{k_root, std::move(list)}}.dump();
}
