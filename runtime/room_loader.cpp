// Tiled .tmj rooms: map properties, object layers as placed instances with
// their fields, tile layers as scenery.
#include "runtime/room_loader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/numbers.h"
#include "runtime/sprites.h"

namespace rt {

using nlohmann::json;

// An object_id below 0 means the problem belongs to no single object, so that part is left out.
// Room "cave" with object 12 gives: room cave, object 12: message; with -1 it gives: room cave:
// message.
std::string RoomLoadError::text() const {
    std::string s = "room " + room;
    if (object_id >= 0) s += ", object " + std::to_string(object_id);
    return s + ": " + message;
}

namespace {

// The four top bits of a stored tile id are flags, so the id itself has the lower 28 bits.
// 0x80000005 is tile 5 flipped horizontally.
constexpr uint32_t k_flip_h = 0x80000000u, k_flip_v = 0x40000000u, k_flip_d = 0x20000000u, k_flip_hex = 0x10000000u;
constexpr uint32_t k_gid_mask = ~(k_flip_h | k_flip_v | k_flip_d | k_flip_hex);

// Sane bounds for a room: the biggest planned levels (about 20000 x 4000 px, a hundred-odd objects)
// stay far inside them, while a broken or hostile file cannot ask for gigabytes or a deep recursion.
constexpr int k_max_room_side = 100000;        // px, each way
// Tighter than the side limit alone: 100000 x 10000 px just passes, while 100000 x 100000 px keeps
// to both sides yet is ten times over the area.
constexpr double k_max_room_area = 1e9;        // px^2 (the spatial grid's cells follow the area)
constexpr int k_max_tile_size = 4096;          // px
constexpr int k_max_group_depth = 32;          // group layers inside group layers
constexpr size_t k_max_objects = 100000;
constexpr size_t k_max_tiles = size_t{1} << 22;  // over every tile layer
constexpr int k_max_port = 16384;              // px, the view port each way
// fail() adds one closing line after this many and then goes quiet; reject() does not look at the
// limit, so the reason for a refusal is listed even when the list is full.
constexpr size_t k_max_errors = 100;           // problems listed for one room

// One embedded tileset: its tiles have ids from firstgid upwards, and frame 0 of the sprite
// belongs to firstgid. A sprite of -1 means the tileset's name matched no sprite.
struct Tileset { uint32_t firstgid = 1; int sprite = -1; int count = 0; };

// The member `key` of an object, or nullptr when it is absent or `o` is no object. With the
// typed checks below this reads a file without the library's throwing accessors: the web
// build cannot catch, so a wrong JSON type must never reach get<> or value().
const json* member(const json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// Accepts whole and fractional JSON numbers alike, since get<double> converts both. The type test
// must come first, because get<double> on a string would throw.
bool is_finite_number(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// A tile id as Tiled writes it: an unsigned 32-bit number with the flip bits on top.
std::optional<uint32_t> gid_of(const json& v) {
    // The JSON library stores a non-negative whole number as unsigned, so -1, 5.0 and "5" are all
    // turned away here. The range test comes before the narrowing cast, which would otherwise wrap
    // a large number into a valid-looking id.
    if (!v.is_number_unsigned() || v.get<uint64_t>() > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(v.get<uint64_t>());
}

// "#AARRGGBB" or "#RRGGBB" -> 24-bit with blue in the high byte.
std::optional<int64_t> parse_colour(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Checks the alpha digits too, which the conversion below does not read. The cast to unsigned
    // char is needed because isxdigit is undefined for negative char values.
    for (char c : s.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // The last six digits are the colour in both forms, so alpha is dropped. "#FF102030" leaves
    // 102030: r 0x10, g 0x20, b 0x30, packed as 0x302010.
    std::string_view hex = s.substr(s.size() - 6);
    uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<int64_t>(r | (g << 8) | (b << 16));
}

// Reads one map into the result it was given, writing as it goes. Problems have two grades: fail()
// notes one and reading goes on with that piece left out or at its default, while reject() empties
// the room and sets m_rejected, which the loops over layers and objects test to stop. The counters
// are not reset, so a Loader serves for one load() only.
class Loader {
public:
    Loader(std::string_view name, const Kinds& kinds, Sprites& sprites, RoomLoadResult& out)
        : m_kinds(kinds), m_sprites(sprites), m_out(out) {
        // Set before any parsing so that even a file that is not JSON gets errors with a room
        // name. A "name" map property may replace it later, and messages after that carry the new
        // name.
        m_out.room.name = std::string(name);
    }

    // The order matters: sizes are checked before anything is built, tilesets are read and sorted
    // before layers because each tile is looked up in them, and group nesting is measured before
    // read_layer recurses.
    void load(std::string_view text) {
        // The false turns parse exceptions off; a syntax error comes back as a discarded value,
        // tested on the next line.
        json map = json::parse(text, nullptr, false);
        if (map.is_discarded() || !map.is_object()) return fail(-1, "not a JSON map");
        const Where at;
        int tw = 0, th = 0, w = 0, h = 0;
        int_field(map, "tilewidth", at, tw, 0, INT_MAX);
        int_field(map, "tileheight", at, th, 0, INT_MAX);
        int_field(map, "width", at, w, 0, INT_MAX);
        int_field(map, "height", at, h, 0, INT_MAX);
        if (tw > k_max_tile_size || th > k_max_tile_size)
            return reject("tile size " + std::to_string(tw) + " x " + std::to_string(th) + " px is beyond the limit (" +
                          std::to_string(k_max_tile_size) + " px)");
        // Multiplied as doubles because two large ints would overflow before the limit could be
        // tested. 2000000000 tiles of 16 px give 3.2e10, which is then refused.
        const double width = static_cast<double>(w) * tw, height = static_cast<double>(h) * th;
        if (width > k_max_room_side || height > k_max_room_side || width * height > k_max_room_area)
            return reject("room size " + number_text(width) + " x " + number_text(height) + " px is beyond the limit (" +
                          std::to_string(k_max_room_side) + " px a side, " + number_text(k_max_room_area) + " px^2)");
        m_out.room.width = width;
        m_out.room.height = height;
        if (const json* props = member(map, "properties")) read_map_properties(*props);
        if (const json* sets = member(map, "tilesets"); sets && sets->is_array()) {
            for (const json& ts : *sets) read_tileset(ts);
            // Sorted by first id, the first of equal ones kept, for a binary search per tile.
            std::stable_sort(m_tilesets.begin(), m_tilesets.end(),
                             [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });
            m_tilesets.erase(std::unique(m_tilesets.begin(), m_tilesets.end(),
                                         [](const Tileset& a, const Tileset& b) { return a.firstgid == b.firstgid; }),
                             m_tilesets.end());
        }
        const json* layers = member(map, "layers");
        if (!layers || !layers->is_array()) return fail(-1, "no layers");
        // Must run before the loop below, whose read_layer calls itself for each level of groups.
        if (group_depth(*layers) > k_max_group_depth)
            return reject("layer groups nested deeper than " + std::to_string(k_max_group_depth));
        for (const json& layer : *layers) {
            read_layer(layer, tw, th);
            if (m_rejected) return;
        }
    }

private:
    // Where a problem sits: the object id (-1: none) and a prefix such as `layer "bg": `.
    struct Where {
        int object = -1;
        std::string prefix;
    };

    // A file broken everywhere would otherwise pile up a message per cell.
    void fail(int object, std::string message) {
        // With 100 errors listed, the next problem is replaced by the closing line and brings the
        // count to 101; from then on this returns at once.
        if (m_out.errors.size() > k_max_errors) return;
        if (m_out.errors.size() == k_max_errors) object = -1, message = "more problems, not listed";
        m_out.errors.push_back({m_out.room.name, object, std::move(message)});
    }

    // The whole room is refused: only its name and the errors are left.
    void reject(std::string message) {
        m_out.errors.push_back({m_out.room.name, -1, std::move(message)});
        m_rejected = true;
        // The replacement is built aside with the name copied out first, since assigning it wipes
        // the old room. Callers must return straight after reject(), or they would add layers or
        // instances to the emptied room.
        RoomData empty;
        empty.name = m_out.room.name;
        m_out.room = std::move(empty);
    }

    void wrong(const Where& at, const char* key, const std::string& expected) {
        fail(at.object, at.prefix + "\"" + key + "\" must be " + expected);
    }

    // Each reads `key` into `out` when it is there and well formed; a malformed value is
    // reported and leaves `out` as it was (false). An absent key is fine (true).
    bool text_field(const json& o, const char* key, const Where& at, std::string& out) {
        const json* v = member(o, key);
        if (!v) return true;
        // wrong() returns nothing, so the comma operator reports the problem first and then makes
        // false the returned value. The other field readers do the same.
        if (!v->is_string()) return wrong(at, key, "a string"), false;
        out = v->get<std::string>();
        return true;
    }
    bool number_field(const json& o, const char* key, const Where& at, double& out) {
        const json* v = member(o, key);
        if (!v) return true;
        if (!is_finite_number(*v)) return wrong(at, key, "a number"), false;
        out = v->get<double>();
        return true;
    }
    bool bool_field(const json& o, const char* key, const Where& at, bool& out) {
        const json* v = member(o, key);
        if (!v) return true;
        if (!v->is_boolean()) return wrong(at, key, "a bool"), false;
        out = v->get<bool>();
        return true;
    }
    bool int_field(const json& o, const char* key, const Where& at, int& out, int lo, int hi) {
        const json* v = member(o, key);
        if (!v) return true;
        std::optional<int> n = is_finite_number(*v) ? checked_int(v->get<double>()) : std::nullopt;
        // Comparing the int with the original double refuses fractions: 3.0 passes as 3, 2.5 does
        // not equal any int and is reported. The limits lo and hi are both allowed.
        if (!n || *n != v->get<double>() || *n < lo || *n > hi)
            return wrong(at, key, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)), false;
        out = *n;
        return true;
    }

    // A Tiled property as a field value; false when the type is not one rooms use.
    static bool property_value(const json& p, FieldValue& out) {
        const json* type_json = member(p, "type");
        if (type_json && !type_json->is_string()) return false;
        // Tiled leaves the type out for string properties, so an absent one is read as "string".
        const std::string type = type_json ? type_json->get<std::string>() : "string";
        static const json k_none;
        const json* found = member(p, "value");
        // An absent value becomes JSON null, which none of the type tests below accept, so it ends
        // in false without a separate check.
        const json& v = found ? *found : k_none;
        // Shared by "int" and "object", whose value is an object id. An unsigned number above
        // INT64_MAX is refused because converting it would wrap to a negative one.
        auto whole = [&out](const json& n) {
            if (n.is_number_unsigned() && n.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
            return out = n.get<int64_t>(), true;
        };
        if (type == "bool" && v.is_boolean()) return out = v.get<bool>(), true;
        if (type == "int" && v.is_number_integer()) return whole(v);
        // A JSON whole number is also accepted here and stored as a double, so a "float" property
        // written as 3 holds 3.0.
        if (type == "float" && is_finite_number(v)) return out = v.get<double>(), true;
        if ((type == "string" || type == "file") && v.is_string()) return out = v.get<std::string>(), true;
        if (type == "object" && v.is_number_integer()) return whole(v);
        if (type == "color" && v.is_string()) {
            std::optional<int64_t> c = parse_colour(v.get<std::string>());
            return c ? (out = *c, true) : false;
        }
        return false;
    }

    // The name of a property entry ("" when it has none or it is malformed).
    static std::string property_name(const json& p) {
        const json* n = member(p, "name");
        return n && n->is_string() ? n->get<std::string>() : "";
    }

    // Compares a value with the type its field declares. A float field takes whole numbers, and an
    // int field takes a double without a fraction, 3.0 but not 3.5. The value is not converted, so
    // an int field may end up holding a double. A color is held as a whole number, so a plain int
    // passes for it too. Any type name not listed takes a string.
    static bool accepts(const char* field_type, const FieldValue& v) {
        std::string t = field_type;
        if (t == "float") return std::holds_alternative<double>(v) || std::holds_alternative<int64_t>(v);
        if (t == "int") {
            if (std::holds_alternative<int64_t>(v)) return true;
            auto* d = std::get_if<double>(&v);
            return d && std::floor(*d) == *d;
        }
        if (t == "color") return std::holds_alternative<int64_t>(v);
        if (t == "bool") return std::holds_alternative<bool>(v);
        return std::holds_alternative<std::string>(v);
    }

    // `owner` names whose property it is in messages ("map", "layer \"bg\":").
    double number_property(const json& p, const std::string& name, const std::string& owner = "map") {
        FieldValue v;
        // Tests what the variant holds rather than the declared type, so "int", "float", "object"
        // and "color" properties all count as numbers.
        if (!property_value(p, v) || !(std::holds_alternative<double>(v) || std::holds_alternative<int64_t>(v))) {
            fail(-1, owner + " property \"" + name + "\" must be a number");
            return 0;
        }
        return std::holds_alternative<double>(v) ? std::get<double>(v) : static_cast<double>(std::get<int64_t>(v));
    }

    // A property that is no number has been reported by number_property and arrives as 0, which is
    // in range, so it gets no second message.
    int port_property(const json& p, const std::string& name) {
        double v = number_property(p, name);
        std::optional<int> n = checked_int(v);
        if (!n || *n < 0 || *n > k_max_port) {
            fail(-1, "map property \"" + name + "\" must be from 0 to " + std::to_string(k_max_port));
            return 0;
        }
        return *n;
    }

    bool bool_property(const json& p, const std::string& name) {
        FieldValue v;
        if (!property_value(p, v) || !std::holds_alternative<bool>(v)) {
            fail(-1, "map property \"" + name + "\" must be a bool");
            return false;
        }
        return std::get<bool>(v);
    }

    // Entries are handled one by one in file order: a bad or unknown one is reported and the rest
    // still apply, and of two with the same name the later wins.
    void read_map_properties(const json& props) {
        if (!props.is_array()) return fail(-1, "map properties are not a list");
        RoomData& r = m_out.room;
        for (const json& p : props) {
            if (!p.is_object()) {
                fail(-1, "a map property is not an object");
                continue;
            }
            const std::string name = property_name(p);
            const json* value = member(p, "value");
            if (name == "name") {
                if (value && value->is_string() && !value->get<std::string>().empty()) r.name = value->get<std::string>();
                else fail(-1, "map property \"name\" must be a string");
            } else if (name == "speed") {
                r.speed = number_property(p, name);
                // Written as a negated comparison so that anything not above 0 ends up at 60. A
                // value that was not a number came back as 0 and lands here as well.
                if (!(r.speed > 0)) fail(-1, "map property \"speed\" must be above 0"), r.speed = 60;
            } else if (name == "persistent") r.persistent = bool_property(p, name);
            else if (name == "background") {
                FieldValue v;
                // Asks only for a whole number, so an "int" property serves as well as a "color"
                // one. The mask keeps the 24 colour bits.
                if (property_value(p, v) && std::holds_alternative<int64_t>(v))
                    r.background = static_cast<uint32_t>(std::get<int64_t>(v) & 0xFFFFFF);
                else fail(-1, "map property \"background\" must be a color");
            } else if (name == "view_enabled") r.view.enabled = bool_property(p, name);
            else if (name == "view_x") r.view.x = number_property(p, name);
            else if (name == "view_y") r.view.y = number_property(p, name);
            else if (name == "view_w") r.view.width = number_property(p, name);
            else if (name == "view_h") r.view.height = number_property(p, name);
            else if (name == "port_w") r.view.port_width = port_property(p, name);
            else if (name == "port_h") r.view.port_height = port_property(p, name);
            else if (name == "view_border_x") r.view.border_x = number_property(p, name);
            else if (name == "view_border_y") r.view.border_y = number_property(p, name);
            else if (name == "view_follow") {
                std::string kind = value && value->is_string() ? value->get<std::string>() : "";
                // A negative id means no kind was found, so after an error the view is left with
                // nothing to follow.
                r.view.follow = m_kinds.find(kind);
                if (r.view.follow < 0) fail(-1, "view_follow names unknown kind \"" + kind + "\"");
            } else fail(-1, "unknown map property \"" + name + "\"");
        }
    }

    void read_tileset(const json& ts) {
        if (!ts.is_object()) return fail(-1, "a tileset is not an object");
        if (const json* source = member(ts, "source"))
            return fail(-1, "external tileset \"" + (source->is_string() ? source->get<std::string>() : "") +
                                "\": embed tilesets");
        std::string name;
        text_field(ts, "name", {-1, "tileset: "}, name);
        const Where at{-1, "tileset \"" + name + "\": "};
        Tileset t;
        int firstgid = 1;
        // Without a usable first id the tileset cannot be placed among the others, so it is
        // dropped. An absent one counts as 1. The upper bound is the largest id that fits under
        // the flip bits.
        if (!int_field(ts, "firstgid", at, firstgid, 1, static_cast<int>(k_gid_mask))) return;
        t.firstgid = static_cast<uint32_t>(firstgid);
        int_field(ts, "tilecount", at, t.count, 0, INT_MAX);
        t.sprite = m_sprites.find(name);
        if (t.sprite < 0) fail(-1, "tileset \"" + name + "\" names no sprite");
        // Kept even when no sprite was found. Its range of ids must stay taken, or the lookup
        // would give its tiles to the tileset before it and they would be drawn with the wrong
        // sprite.
        m_tilesets.push_back(t);
    }

    // Finds the last tileset that starts at or below gid; m_tilesets must be sorted. With first
    // ids 1 and 101, gid 57 gives the first, and 101 or 250 the second. The result is null only
    // when gid lies below every first id or there are no tilesets.
    const Tileset* tileset_of(uint32_t gid) const {
        auto it = std::upper_bound(m_tilesets.begin(), m_tilesets.end(), gid,
                                   [](uint32_t g, const Tileset& t) { return g < t.firstgid; });
        return it == m_tilesets.begin() ? nullptr : &*std::prev(it);
    }

    // How deep group layers nest (1: no groups), walked without recursion so that a
    // hostile file cannot exhaust the stack before it is refused.
    static int group_depth(const json& layers) {
        int deepest = 1;
        std::vector<std::pair<const json*, int>> todo{{&layers, 1}};
        while (!todo.empty()) {
            // A copy, not a reference, because the entry is popped on the next line and new ones
            // are pushed inside the loop.
            auto [list, depth] = todo.back();
            todo.pop_back();
            deepest = std::max(deepest, depth);
            // Already too deep for the caller, so the rest need not be walked; the returned depth
            // is then just one over the limit.
            if (depth > k_max_group_depth) break;
            for (const json& l : *list) {
                const json* type = member(l, "type");
                const json* sub = member(l, "layers");
                // Must match the condition under which read_layer recurses. If that began to enter
                // other layers, their depth would go uncounted here.
                if (type && *type == "group" && sub && sub->is_array()) todo.push_back({sub, depth + 1});
            }
        }
        return deepest;
    }

    void read_layer(const json& l, int tw, int th) {
        if (!l.is_object()) return fail(-1, "a layer is not an object");
        RoomLayer layer;
        text_field(l, "name", {-1, "a layer: "}, layer.name);
        const Where at{-1, "layer \"" + layer.name + "\": "};
        std::string type;
        text_field(l, "type", at, type);
        // A group gets no entry of its own: its sub-layers are read in order as if they stood in
        // its place, so it takes up neither a depth step nor a layer index.
        if (type == "group") {
            if (const json* sub = member(l, "layers"); sub && sub->is_array())
                for (const json& s : *sub) {
                    read_layer(s, tw, th);
                    if (m_rejected) return;
                }
            return;
        }
        bool_field(l, "visible", at, layer.visible);
        // Later layers get lower depths: the first 1000000, the second 999900, the third 999800.
        // The step of 100 leaves room for other depths in between, and a "depth" property below
        // overrides the value.
        layer.depth = 1000000.0 - 100.0 * m_layer_position++;
        if (const json* props = member(l, "properties")) {
            if (!props->is_array()) fail(-1, at.prefix + "properties are not a list");
            else
                for (const json& p : *props) {
                    std::string name = property_name(p);
                    // The owner text ends in "the" so that the message reads: layer "bg": the
                    // property "depth" must be a number.
                    if (name == "depth") layer.depth = number_property(p, "depth", at.prefix + "the");
                    else fail(-1, at.prefix + "unknown property \"" + name + "\"");
                }
        }
        // The index this layer will have once it is pushed at the end. Its objects are read first
        // and store the number, so nothing may be added to the list of layers in between.
        int index = static_cast<int>(m_out.room.layers.size());
        if (type == "tilelayer") {
            layer.type = RoomLayer::Type::tiles;
            layer.tile_width = tw, layer.tile_height = th;
            read_tiles(l, layer);
        } else if (type == "objectgroup") {
            layer.type = RoomLayer::Type::objects;
            if (const json* objects = member(l, "objects")) {
                if (!objects->is_array()) fail(-1, at.prefix + "\"objects\" must be a list");
                else if ((m_object_entries += objects->size()) > k_max_objects)
                    return reject("more than " + std::to_string(k_max_objects) + " objects");
                else
                    for (const json& o : *objects) {
                        read_object(o, index, at);
                        if (m_rejected) return;
                    }
            }
        } else {
            fail(-1, at.prefix + "unsupported layer type \"" + type + "\"");
            return;
        }
        // read_tiles may have refused the room; pushing now would put a layer back into the
        // emptied one.
        if (m_rejected) return;
        m_out.room.layers.push_back(std::move(layer));
    }

    void read_tiles(const json& l, RoomLayer& layer) {
        const json* data = member(l, "data");
        if (!data || !data->is_array()) return fail(-1, "tile layer \"" + layer.name + "\": data must be a plain array");
        const Where at{-1, "tile layer \"" + layer.name + "\": "};
        int width = 0;
        int_field(l, "width", at, width, 0, k_max_room_side);
        // Also keeps the division and remainder by width below from dividing by zero.
        if (width <= 0) return fail(-1, at.prefix + "no width");
        bool bad_cell = false;
        size_t at_cell = 0;
        for (const json& cell : *data) {
            // The index advances for empty and malformed cells as well, so one bad cell does not
            // shift the tiles after it.
            const size_t i = at_cell++;
            std::optional<uint32_t> raw = gid_of(cell);
            if (!raw) {
                if (!bad_cell) fail(-1, at.prefix + "cell " + std::to_string(i) + " is not a tile id");
                bad_cell = true;  // one message a layer
                continue;
            }
            uint32_t gid = *raw & k_gid_mask;
            // Id 0 is an empty cell. It is skipped before the count, so a large sparse layer uses
            // up the tile limit only with the tiles it has.
            if (gid == 0) continue;
            const Tileset* ts = tileset_of(gid);
            if (!ts) {
                fail(-1, at.prefix + "tile " + std::to_string(gid) + " has no tileset");
                continue;
            }
            if (++m_tile_total > k_max_tiles)
                return reject("more than " + std::to_string(k_max_tiles) + " tiles");
            Tile t;
            // Cells run row by row from the top left: with a width of 10, cell 23 is column 3, row
            // 2.
            t.column = static_cast<int>(i % static_cast<size_t>(width));
            t.row = clamped_int(static_cast<double>(i / static_cast<size_t>(width)), 0);
            t.sprite = ts->sprite;
            // With a tileset that starts at 101, gid 105 is frame 4. The subtraction cannot go
            // below 0, as tileset_of returns a tileset starting at or below gid.
            t.frame = static_cast<int>(gid - ts->firstgid);
            t.flip_x = *raw & k_flip_h;
            t.flip_y = *raw & k_flip_v;
            layer.tiles.push_back(t);
        }
    }

    // A bad id, kind, position or property list drops the object whole, because the instance is
    // added only at the very end. A bad size, rotation, gid or single field is reported and the
    // object is still placed without it.
    void read_object(const json& o, int layer, const Where& layer_at) {
        if (!o.is_object()) return fail(-1, layer_at.prefix + "an object is not an object");
        int id = 0;
        // Reported under the layer's name, as there is no id yet to point at; later messages carry
        // the id instead.
        if (!int_field(o, "id", layer_at, id, 0, INT_MAX)) return;
        const Where at{id, ""};
        std::string kind_name;
        if (!text_field(o, "class", at, kind_name)) return;
        // Tiled has used both keys for an object's class, so "type" is consulted when "class" is
        // absent or empty.
        if (kind_name.empty() && !text_field(o, "type", at, kind_name)) return;
        KindId kind = m_kinds.find(kind_name);
        if (kind < 0) return fail(id, "unknown kind \"" + kind_name + "\"");
        PlacedInstance p;
        p.object_id = id;
        p.kind = kind;
        p.layer = layer;
        // Without its place the object is not placed at all; a bad size or angle only loses that.
        if (!number_field(o, "x", at, p.x) || !number_field(o, "y", at, p.y)) return;
        double angle = 0;
        number_field(o, "rotation", at, angle);
        // Tiled turns clockwise for positive degrees; the sign is changed for angles that grow the
        // other way.
        p.angle = -angle;
        const KindInfo& info = m_kinds.info(kind);
        int sprite = info.props.sprite.empty() ? -1 : m_sprites.find(info.props.sprite);
        double w = 0, h = 0;
        number_field(o, "width", at, w);
        number_field(o, "height", at, h);
        if (sprite >= 0) {
            // Tiled stores a size in pixels, the instance a scale: a 64 px wide object with a 32
            // px sprite gets 2. A kind without a sprite, or a size of 0 as for point objects,
            // leaves the scale at its default.
            if (w > 0 && m_sprites.width(sprite) > 0) p.xscale = w / m_sprites.width(sprite);
            if (h > 0 && m_sprites.height(sprite) > 0) p.yscale = h / m_sprites.height(sprite);
        }
        if (const json* gid = member(o, "gid")) {
            if (std::optional<uint32_t> raw = gid_of(*gid)) {
                // Comes after the scales are set, since the assignment above would lose the sign.
                // The 64 px object from before, flipped, ends with -2.
                if (*raw & k_flip_h) p.xscale = -p.xscale;
                if (*raw & k_flip_v) p.yscale = -p.yscale;
            } else {
                wrong(at, "gid", "a tile id");
            }
        }
        if (const json* props = member(o, "properties")) {
            if (!props->is_array()) return fail(id, "properties are not a list");
            for (const json& prop : *props) {
                if (!prop.is_object()) {
                    fail(id, "a property is not an object");
                    continue;
                }
                std::string name = property_name(prop);
                // The kind decides which fields exist, so a misspelt name is reported here rather
                // than silently ignored.
                const FieldDef* def = m_kinds.field(kind, name);
                if (!def) {
                    fail(id, "unknown field \"" + name + "\" of kind \"" + kind_name + "\"");
                    continue;
                }
                FieldValue v;
                if (!property_value(prop, v)) {
                    const json* type = member(prop, "type");
                    fail(id, "field \"" + name + "\": unsupported value of type \"" +
                                 (type && type->is_string() ? type->get<std::string>() : "") + "\"");
                    continue;
                }
                if (!accepts(def->type, v)) {
                    fail(id, "field \"" + name + "\": wrong type " + field_type_name(v) + ", expected " + def->type);
                    continue;
                }
                p.fields.push_back({def, std::move(v)});
            }
        }
        m_out.room.instances.push_back(std::move(p));
    }

    const Kinds& m_kinds;
    // Not const, unlike the kinds.
    Sprites& m_sprites;
    RoomLoadResult& m_out;
    std::vector<Tileset> m_tilesets;
    // Counts the layers that are not groups, across all nesting levels. An unsupported layer also
    // takes a position, so this can run ahead of the index in the room's list.
    int m_layer_position = 0;
    size_t m_tile_total = 0;
    size_t m_object_entries = 0;  // over every object layer
    bool m_rejected = false;
};

}  // namespace

// Problems are returned in the result's errors, not thrown. A result with errors may still hold a
// partly filled room, so the caller has to look at the errors to tell whether everything was read.
RoomLoadResult load_room(std::string_view room_name, std::string_view tmj_text, const Kinds& kinds,
                         Sprites& sprites) {
    RoomLoadResult result;
    Loader(room_name, kinds, sprites, result).load(tmj_text);
    return result;
}

}  // namespace rt
