/*
 * Turns a JSON list of sprites into an in-memory table and answers lookups against it.
 * parse_sprite checks one entry at a time, load gathers the results in a local list and replaces
 * the table once the whole list has been read, and add gives each definition the next index while
 * filling the name and number maps. Queries go from a name or number to an index, and from there
 * through def, which falls back to the placeholder's definition when the index fits no loaded
 * sprite. Misses go through log_once, whose set of seen keys lasts until the next load.
 */
#include "runtime/sprites.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "runtime/json_list.h"
#include "runtime/numbers.h"

namespace rt {

namespace {

// The placeholder box: big enough to notice, centred on the instance.
constexpr int k_placeholder_size = 32;

// Reads one sprite entry; false with what is wrong with it on bad data.
bool parse_sprite(const nlohmann::json& j, SpriteDef& out, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = what;
        return false;
    };
    if (!j.is_object()) return fail("not an object");
    // The contains test has to come first, because operator[] on a const json object requires the
    // key to exist. The name is read before the other fields so that their error messages can say
    // which sprite is wrong.
    if (!j.contains("name") || !j["name"].is_string()) return fail("missing name");
    out.name = j["name"].get<std::string>();
    // Numbers beyond int range are refused rather than cast (undefined behaviour).
    auto whole = [](const nlohmann::json& v) {
        return v.is_number() ? checked_int(v.get<double>()) : std::nullopt;
    };
    // A missing key takes the fallback and succeeds; a key that is present but unusable fails the
    // entry and leaves dst alone.
    auto int_field = [&](const char* key, int& dst, int fallback) -> bool {
        if (!j.contains(key)) { dst = fallback; return true; }
        std::optional<int> n = whole(j[key]);
        if (!n) return false;
        dst = *n;
        return true;
    };
    auto real_field = [&](const char* key, double& dst) -> bool {
        if (!j.contains(key)) { dst = 0; return true; }
        if (!j[key].is_number() || !std::isfinite(j[key].get<double>())) return false;
        dst = j[key].get<double>();
        return true;
    };
    // The fallback of -1 marks a sprite without a number, which add keeps out of the number map.
    if (!int_field("number", out.number, -1)) return fail(out.name + ": number is not a number in int range");
    if (!int_field("width", out.width, 1)) return fail(out.name + ": width is not a number in int range");
    if (!int_field("height", out.height, 1)) return fail(out.name + ": height is not a number in int range");
    if (!int_field("frames", out.frames, 1)) return fail(out.name + ": frames is not a number in int range");
    if (!real_field("xorigin", out.xorigin)) return fail(out.name + ": xorigin is not a number");
    if (!real_field("yorigin", out.yorigin)) return fail(out.name + ": yorigin is not a number");
    if (out.frames < 1) return fail(out.name + ": frames below 1");
    if (out.width < 0 || out.height < 0) return fail(out.name + ": negative size");
    // The default box covers the whole frame with inclusive edges: a width of 32 gives 0 to 31,
    // and a width of 0 gives a right edge of -1. Width and height must be read before this.
    out.bbox = {0, 0, out.width - 1, out.height - 1};
    if (j.contains("bbox")) {
        const auto& b = j["bbox"];
        if (!b.is_array() || b.size() != 4) return fail(out.name + ": bbox is not [left,top,right,bottom]");
        for (size_t k = 0; k < 4; ++k) {
            std::optional<int> n = whole(b[k]);
            if (!n) return fail(out.name + ": bbox is not [left,top,right,bottom]");
            out.bbox[k] = *n;
        }
    }
    // The list stays empty when the entry has no "atlas" key. An empty list in the file is refused
    // by the count check below, since frames is at least 1 here.
    out.atlas.clear();
    if (j.contains("atlas")) {
        const auto& a = j["atlas"];
        if (!a.is_array()) return fail(out.name + ": atlas is not a list");
        for (const auto& r : a) {
            if (!r.is_array() || (r.size() != 5 && r.size() != 7))
                return fail(out.name + ": atlas rect is not [page,x,y,w,h] or [page,x,y,w,h,ox,oy]");
            // A five-number rect leaves the last two slots at 0. For seven numbers, a frame 64
            // wide with w 30 allows ox up to 34; comparing with the difference instead of adding
            // ox and w keeps the arithmetic inside int.
            int n[7] = {};
            for (size_t k = 0; k < r.size(); ++k) {
                std::optional<int> v = whole(r[k]);
                if (!v) return fail(out.name + ": atlas rect is not [page,x,y,w,h] or [page,x,y,w,h,ox,oy]");
                n[k] = *v;
            }
            // A trimmed frame's shown part lies inside the frame.
            if (r.size() == 7 && (n[3] < 0 || n[4] < 0 || n[5] < 0 || n[6] < 0 || n[5] > out.width - n[3] ||
                                  n[6] > out.height - n[4]))
                return fail(out.name + ": atlas rect reaches outside the frame");
            out.atlas.push_back({n[0], n[1], n[2], n[3], n[4], n[5], n[6]});
        }
        if (static_cast<int>(out.atlas.size()) != out.frames)
            return fail(out.name + ": atlas has " + std::to_string(out.atlas.size()) + " rects for " +
                        std::to_string(out.frames) + " frames");
    }
    return true;
}

}  // namespace

int wrap_frame(double frame, int frames) {
    if (frames < 1 || !std::isfinite(frame)) return 0;
    // The remainder is taken in double before the cast, because a large frame value may not fit an
    // int. fmod keeps the sign of its left operand, so with 4 frames -1 stays -1 and the next line
    // makes it 3, while 6.7 becomes 2.
    double f = std::fmod(std::floor(frame), static_cast<double>(frames));
    if (f < 0) f += frames;
    int i = static_cast<int>(f);
    return i >= frames ? 0 : i;
}

Sprites::Sprites() {
    m_placeholder.name = "<missing>";
    m_placeholder.width = m_placeholder.height = k_placeholder_size;
    m_placeholder.xorigin = m_placeholder.yorigin = k_placeholder_size / 2.0;
    m_placeholder.bbox = {0, 0, k_placeholder_size - 1, k_placeholder_size - 1};
    m_log = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
}

bool Sprites::load(std::string_view json_text, std::string* error) {
    std::vector<SpriteDef> defs;
    std::string err;
    // Each entry is parsed straight into a new element of the local list, so a half-read sprite is
    // dropped together with that list.
    auto read = [&defs](const nlohmann::json& entry, std::string& what) {
        return parse_sprite(entry, defs.emplace_back(), what);
    };
    const nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!read_parsed_json_list(doc, "sprites", "sprite", read, err)) {
        if (error) *error = err;
        return false;
    }
    // No member changes before this point, so the failure return above leaves the old table whole.
    // Clearing m_logged lets a name that is still missing be reported again after a reload.
    m_pages = read_json_pages(doc);
    m_defs.clear();
    m_by_name.clear();
    m_by_number.clear();
    m_logged.clear();
    for (auto& d : defs) add(std::move(d));
    return true;
}

int Sprites::add(SpriteDef def) {
    // The index is taken before the push, so it equals the position the sprite is about to get.
    // Both maps are filled while def still holds its data, and the move comes last.
    int index = static_cast<int>(m_defs.size());
    // The first of two same-named entries wins, as lookups by name always found it.
    m_by_name.emplace(def.name, index);
    if (def.number >= 0) m_by_number.emplace(def.number, index);
    m_defs.push_back(std::move(def));
    return index;
}

void Sprites::set_log(std::function<void(const std::string&)> sink) { m_log = std::move(sink); }

void Sprites::log_once(const std::string& key, const std::string& message) {
    // The key is recorded even when no sink is set, so a message dropped that way is not repeated
    // to a sink set later.
    if (m_logged.insert(key).second && m_log) m_log(message);
}

int Sprites::index(std::string_view name) {
    int i = find(name);
    if (i >= 0) return i;
    // The key prefixes "n:", "#" and "i:" keep names, numbers and indices apart in the one set, so
    // number 5 and index 5 are logged separately.
    log_once("n:" + std::string(name), "sprite not found: \"" + std::string(name) + "\"");
    return placeholder;
}

int Sprites::index_of_number(int number) {
    int i = find_number(number);
    if (i >= 0) return i;
    log_once("#" + std::to_string(number), "sprite number not found: " + std::to_string(number));
    return placeholder;
}

int Sprites::find(std::string_view name) const {
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? -1 : it->second;
}

int Sprites::find_number(int number) const {
    auto it = m_by_number.find(number);
    return it == m_by_number.end() ? -1 : it->second;
}

int Sprites::count() const { return static_cast<int>(m_defs.size()); }

bool Sprites::is_placeholder(int index) const {
    return index != none && (index < 0 || index >= count());
}

const SpriteDef& Sprites::def(int index) const {
    // `none` gets the placeholder's definition too, so a caller that must draw nothing has to test
    // for it first. The reference may point into m_defs and can dangle after add or load.
    return (index >= 0 && index < count()) ? m_defs[static_cast<size_t>(index)] : m_placeholder;
}

int Sprites::width(int index) const { return def(index).width; }
int Sprites::height(int index) const { return def(index).height; }
double Sprites::xorigin(int index) const { return def(index).xorigin; }
double Sprites::yorigin(int index) const { return def(index).yorigin; }
int Sprites::frames(int index) const { return def(index).frames; }
int Sprites::frame_of(int index, double frame) const { return wrap_frame(frame, frames(index)); }

void Sprites::report_bad_index(int index) {
    // The index is not compared with count() here; the caller must already know that it is bad.
    if (index == none || index == placeholder) return;
    log_once("i:" + std::to_string(index), "sprite index out of range: " + std::to_string(index));
}

}  // namespace rt
