// Reads a room from a Tiled map (.tmj, JSON). What it understands:
//   map:       width x tilewidth, height x tileheight -> room size;
//              properties "name" (string), "speed" (int, default 60),
//              "persistent" (bool), "background" (color),
//              "view_enabled" (bool), "view_x", "view_y", "view_w", "view_h",
//              "port_w", "port_h", "view_border_x", "view_border_y" (numbers),
//              "view_follow" (kind name).
//   objectgroup: one instance per object: "type" or "class" names the kind;
//              x, y = the instance position (its origin); width/height > 0 give
//              the scales as size / the kind's sprite size; "rotation"
//              (clockwise) gives image_angle; a tile object's flip bits mirror.
//              Custom properties set registered fields (runtime/kinds.h) right
//              after the create handler; built-ins too (depth, visible,
//              image_speed, image_index, image_xscale, image_yscale, image_angle,
//              image_blend, image_alpha, hspeed, vspeed, gravity, ...).
//   tilelayer: "data" as a plain array; tiles drawn by the runtime at depth
//              property "depth" (default 1000000 - 100 x layer position).
//   tilesets:  embedded only; "name" is a sprite whose frames are the tiles in
//              tile-id order.
//   group:     its layers are read as if they stood in its place.
// Every layer keeps its name and visibility for layer_set_visible().
// Problems are collected, each naming the room, the object id and the cause;
// a bad object or field is skipped, the rest of the room still loads (a value of
// the wrong JSON type or beyond its range included; nothing throws). A room beyond
// the loader's limits (size, tile size, group nesting, object and tile counts) is
// refused whole: the result holds its name and the errors only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/kinds.h"

namespace rt {

class Sprites;

struct RoomLoadError {
    std::string room;
    int object_id = -1;   // -1: not about one object
    std::string message;
    // "room hd_level2, object 17: unknown kind \"playr\""
    std::string text() const;
};

struct PlacedField { const FieldDef* def = nullptr; FieldValue value; };

struct PlacedInstance {
    int object_id = 0;
    KindId kind = -1;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    int layer = -1;
    std::vector<PlacedField> fields;  // applied in file order right after create
};

struct Tile { int column = 0, row = 0, sprite = -1, frame = 0; bool flip_x = false, flip_y = false; };

struct RoomLayer {
    enum class Type : uint8_t { tiles, objects };
    std::string name;
    Type type = Type::objects;
    bool visible = true;
    double depth = 0;
    int tile_width = 0, tile_height = 0;
    std::vector<Tile> tiles;   // non-empty cells only, row by row
};

struct RoomViewSetup {
    bool enabled = false;
    double x = 0, y = 0, width = 0, height = 0;  // 0: the room's size
    int port_width = 0, port_height = 0;         // 0: the view's size
    double border_x = 0, border_y = 0;
    KindId follow = -1;
};

struct RoomData {
    std::string name;
    double width = 0, height = 0;
    double speed = 60;
    bool persistent = false;
    uint32_t background = 0;
    RoomViewSetup view;
    std::vector<RoomLayer> layers;
    std::vector<PlacedInstance> instances;  // file order
};

struct RoomLoadResult {
    RoomData room;
    std::vector<RoomLoadError> errors;
    bool ok() const { return errors.empty(); }
};

// Parses a .tmj text. `room_name` names the room in messages (the map's "name" property wins for the room).
RoomLoadResult load_room(std::string_view room_name, std::string_view tmj_text, const Kinds& kinds,
                         Sprites& sprites);

}  // namespace rt
