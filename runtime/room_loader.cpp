// Tiled .tmj rooms: map properties, object layers as placed instances with
// their fields, tile layers as scenery.
#include "runtime/room_loader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/sprites.h"

namespace rt {

using nlohmann::json;

std::string RoomLoadError::text() const {
    std::string s = "room " + room;
    if (object_id >= 0) s += ", object " + std::to_string(object_id);
    return s + ": " + message;
}

namespace {

constexpr uint32_t k_flip_h = 0x80000000u, k_flip_v = 0x40000000u, k_flip_d = 0x20000000u, k_flip_hex = 0x10000000u;
constexpr uint32_t k_gid_mask = ~(k_flip_h | k_flip_v | k_flip_d | k_flip_hex);

struct Tileset { uint32_t firstgid = 1; int sprite = -1; int count = 0; };

class Loader {
public:
    Loader(std::string_view name, const Kinds& kinds, Sprites& sprites, RoomLoadResult& out)
        : m_kinds(kinds), m_sprites(sprites), m_out(out) {
        m_out.room.name = std::string(name);
    }

    void load(std::string_view text) {
        json map = json::parse(text, nullptr, false);
        if (map.is_discarded() || !map.is_object()) return fail(-1, "not a JSON map");
        int tw = map.value("tilewidth", 0), th = map.value("tileheight", 0);
        m_out.room.width = map.value("width", 0) * static_cast<double>(tw);
        m_out.room.height = map.value("height", 0) * static_cast<double>(th);
        if (map.contains("properties")) read_map_properties(map["properties"]);
        if (map.contains("tilesets") && map["tilesets"].is_array())
            for (const json& ts : map["tilesets"]) read_tileset(ts);
        if (!map.contains("layers") || !map["layers"].is_array()) return fail(-1, "no layers");
        count_layers(map["layers"]);
        for (const json& layer : map["layers"]) read_layer(layer, tw, th);
    }

private:
    void fail(int object, std::string message) { m_out.errors.push_back({m_out.room.name, object, std::move(message)}); }

    // A Tiled property as a field value; false when the type is not one rooms use.
    static bool property_value(const json& p, FieldValue& out) {
        std::string type = p.value("type", "string");
        const json& v = p.contains("value") ? p["value"] : json();
        if (type == "bool" && v.is_boolean()) return out = v.get<bool>(), true;
        if (type == "int" && v.is_number_integer()) return out = v.get<int64_t>(), true;
        if (type == "float" && v.is_number()) return out = v.get<double>(), true;
        if ((type == "string" || type == "file") && v.is_string()) return out = v.get<std::string>(), true;
        if (type == "object" && v.is_number_integer()) return out = v.get<int64_t>(), true;
        if (type == "color" && v.is_string()) {
            // "#AARRGGBB" or "#RRGGBB" -> 24-bit with blue in the high byte
            std::string s = v.get<std::string>();
            if (s.size() != 7 && s.size() != 9) return false;
            if (s[0] != '#') return false;
            uint32_t rgb = 0;
            try {
                rgb = static_cast<uint32_t>(std::stoul(s.substr(s.size() - 6), nullptr, 16));
            } catch (...) {
                return false;
            }
            uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
            return out = static_cast<int64_t>(r | (g << 8) | (b << 16)), true;
        }
        return false;
    }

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

    double number_property(const json& p, const std::string& name) {
        FieldValue v;
        if (!property_value(p, v) || !(std::holds_alternative<double>(v) || std::holds_alternative<int64_t>(v))) {
            fail(-1, "map property \"" + name + "\" must be a number");
            return 0;
        }
        return std::holds_alternative<double>(v) ? std::get<double>(v) : static_cast<double>(std::get<int64_t>(v));
    }

    bool bool_property(const json& p, const std::string& name) {
        FieldValue v;
        if (!property_value(p, v) || !std::holds_alternative<bool>(v)) {
            fail(-1, "map property \"" + name + "\" must be a bool");
            return false;
        }
        return std::get<bool>(v);
    }

    void read_map_properties(const json& props) {
        if (!props.is_array()) return fail(-1, "map properties are not a list");
        RoomData& r = m_out.room;
        for (const json& p : props) {
            std::string name = p.value("name", "");
            if (name == "name") {
                if (p.contains("value") && p["value"].is_string() && !p["value"].get<std::string>().empty())
                    r.name = p["value"].get<std::string>();
                else fail(-1, "map property \"name\" must be a string");
            } else if (name == "speed") {
                r.speed = number_property(p, name);
                if (!(r.speed > 0)) fail(-1, "map property \"speed\" must be above 0"), r.speed = 60;
            } else if (name == "persistent") r.persistent = bool_property(p, name);
            else if (name == "background") {
                FieldValue v;
                if (property_value(p, v) && std::holds_alternative<int64_t>(v)) r.background = static_cast<uint32_t>(std::get<int64_t>(v));
                else fail(-1, "map property \"background\" must be a color");
            } else if (name == "view_enabled") r.view.enabled = bool_property(p, name);
            else if (name == "view_x") r.view.x = number_property(p, name);
            else if (name == "view_y") r.view.y = number_property(p, name);
            else if (name == "view_w") r.view.width = number_property(p, name);
            else if (name == "view_h") r.view.height = number_property(p, name);
            else if (name == "port_w") r.view.port_width = static_cast<int>(number_property(p, name));
            else if (name == "port_h") r.view.port_height = static_cast<int>(number_property(p, name));
            else if (name == "view_border_x") r.view.border_x = number_property(p, name);
            else if (name == "view_border_y") r.view.border_y = number_property(p, name);
            else if (name == "view_follow") {
                std::string kind = p.value("value", json("")).is_string() ? p["value"].get<std::string>() : "";
                r.view.follow = m_kinds.find(kind);
                if (r.view.follow < 0) fail(-1, "view_follow names unknown kind \"" + kind + "\"");
            } else fail(-1, "unknown map property \"" + name + "\"");
        }
    }

    void read_tileset(const json& ts) {
        if (ts.contains("source")) return fail(-1, "external tileset \"" + ts.value("source", "") + "\": embed tilesets");
        Tileset t;
        t.firstgid = ts.value("firstgid", 1u);
        t.count = ts.value("tilecount", 0);
        std::string name = ts.value("name", "");
        t.sprite = m_sprites.find(name);
        if (t.sprite < 0) fail(-1, "tileset \"" + name + "\" names no sprite");
        m_tilesets.push_back(t);
    }

    const Tileset* tileset_of(uint32_t gid) const {
        const Tileset* best = nullptr;
        for (const Tileset& t : m_tilesets)
            if (t.firstgid <= gid && (!best || t.firstgid > best->firstgid)) best = &t;
        return best;
    }

    void count_layers(const json& layers) {
        for (const json& l : layers) {
            if (l.value("type", "") == "group" && l.contains("layers")) count_layers(l["layers"]);
            else ++m_layer_total;
        }
    }

    void read_layer(const json& l, int tw, int th) {
        std::string type = l.value("type", "");
        if (type == "group") {
            if (l.contains("layers") && l["layers"].is_array())
                for (const json& sub : l["layers"]) read_layer(sub, tw, th);
            return;
        }
        RoomLayer layer;
        layer.name = l.value("name", "");
        layer.visible = l.value("visible", true);
        layer.depth = 1000000.0 - 100.0 * m_layer_position++;
        if (l.contains("properties") && l["properties"].is_array())
            for (const json& p : l["properties"]) {
                std::string name = p.value("name", "");
                if (name == "depth") layer.depth = number_property(p, "depth");
                else fail(-1, "layer \"" + layer.name + "\": unknown property \"" + name + "\"");
            }
        int index = static_cast<int>(m_out.room.layers.size());
        if (type == "tilelayer") {
            layer.type = RoomLayer::Type::tiles;
            layer.tile_width = tw, layer.tile_height = th;
            read_tiles(l, layer);
        } else if (type == "objectgroup") {
            layer.type = RoomLayer::Type::objects;
            if (l.contains("objects") && l["objects"].is_array())
                for (const json& o : l["objects"]) read_object(o, index);
        } else {
            fail(-1, "layer \"" + layer.name + "\": unsupported layer type \"" + type + "\"");
            return;
        }
        m_out.room.layers.push_back(std::move(layer));
    }

    void read_tiles(const json& l, RoomLayer& layer) {
        if (!l.contains("data") || !l["data"].is_array())
            return fail(-1, "tile layer \"" + layer.name + "\": data must be a plain array");
        int width = l.value("width", 0);
        if (width <= 0) return fail(-1, "tile layer \"" + layer.name + "\": no width");
        int i = 0;
        for (const json& cell : l["data"]) {
            uint32_t raw = cell.is_number_unsigned() ? cell.get<uint32_t>() : 0;
            uint32_t gid = raw & k_gid_mask;
            int at = i++;
            if (gid == 0) continue;
            const Tileset* ts = tileset_of(gid);
            if (!ts) {
                fail(-1, "tile layer \"" + layer.name + "\": tile " + std::to_string(gid) + " has no tileset");
                continue;
            }
            Tile t;
            t.column = at % width;
            t.row = at / width;
            t.sprite = ts->sprite;
            t.frame = static_cast<int>(gid - ts->firstgid);
            t.flip_x = raw & k_flip_h;
            t.flip_y = raw & k_flip_v;
            layer.tiles.push_back(t);
        }
    }

    void read_object(const json& o, int layer) {
        int id = o.value("id", 0);
        std::string kind_name = o.contains("class") ? o.value("class", "") : o.value("type", "");
        if (kind_name.empty() && o.contains("type")) kind_name = o.value("type", "");
        KindId kind = m_kinds.find(kind_name);
        if (kind < 0) return fail(id, "unknown kind \"" + kind_name + "\"");
        PlacedInstance p;
        p.object_id = id;
        p.kind = kind;
        p.layer = layer;
        p.x = o.value("x", 0.0);
        p.y = o.value("y", 0.0);
        p.angle = -o.value("rotation", 0.0);
        const KindInfo& info = m_kinds.info(kind);
        int sprite = info.props.sprite.empty() ? -1 : m_sprites.find(info.props.sprite);
        double w = o.value("width", 0.0), h = o.value("height", 0.0);
        if (sprite >= 0) {
            if (w > 0) p.xscale = w / m_sprites.width(sprite);
            if (h > 0) p.yscale = h / m_sprites.height(sprite);
        }
        if (o.contains("gid") && o["gid"].is_number_unsigned()) {
            uint32_t raw = o["gid"].get<uint32_t>();
            if (raw & k_flip_h) p.xscale = -p.xscale;
            if (raw & k_flip_v) p.yscale = -p.yscale;
        }
        if (o.contains("properties")) {
            if (!o["properties"].is_array()) return fail(id, "properties are not a list");
            for (const json& prop : o["properties"]) {
                std::string name = prop.value("name", "");
                const FieldDef* def = m_kinds.field(kind, name);
                if (!def) {
                    fail(id, "unknown field \"" + name + "\" of kind \"" + kind_name + "\"");
                    continue;
                }
                FieldValue v;
                if (!property_value(prop, v)) {
                    fail(id, "field \"" + name + "\": unsupported value of type \"" + prop.value("type", "") + "\"");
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
    Sprites& m_sprites;
    RoomLoadResult& m_out;
    std::vector<Tileset> m_tilesets;
    int m_layer_total = 0;
    int m_layer_position = 0;
};

}  // namespace

RoomLoadResult load_room(std::string_view room_name, std::string_view tmj_text, const Kinds& kinds,
                         Sprites& sprites) {
    RoomLoadResult result;
    Loader(room_name, kinds, sprites, result).load(tmj_text);
    return result;
}

}  // namespace rt
