// A runtime on the headless backend with a few plain test sprites, and helpers
// to build rooms from Tiled JSON in the test itself. No game: the runtime's
// suites link the runtime alone.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "tests/support/read_file.h"

namespace test {

// Sprites: "box16" 16x16 origin 0,0; "centred32" 32x32 origin 16,16;
// "anim10" 16x16, 10 frames; "one" 16x16, 1 frame; "tiles" 32x32, 4 frames.
inline void add_test_sprites(rt::Sprites& s) {
    auto def = [](std::string name, int w, int h, double xo, double yo, int frames) {
        rt::SpriteDef d;
        d.name = std::move(name);
        d.width = w, d.height = h, d.xorigin = xo, d.yorigin = yo, d.frames = frames;
        d.bbox = {0, 0, w - 1, h - 1};
        return d;
    };
    s.add(def("box16", 16, 16, 0, 0, 1));
    s.add(def("centred32", 32, 32, 16, 16, 1));
    s.add(def("anim10", 16, 16, 0, 0, 10));
    s.add(def("one", 16, 16, 0, 0, 1));
    s.add(def("tiles", 32, 32, 0, 0, 4));
}

struct Rig {
    rt::HeadlessBackend backend;
    rt::Runtime runtime{backend};
    Rig() {
        runtime.load_assets();
        add_test_sprites(runtime.sprites());
        rt::clear_log();
    }
    // Serves a room file and registers it under its name.
    void room(int number, const std::string& name, const std::string& tmj) {
        backend.set_asset("rooms/" + name + ".tmj", tmj);
        rt::room_add(number, name);
    }
    void frames(int n) { runtime.run_frames(n); }
};

// A Tiled object: {"id":.., "type":kind, "x":.., "y":.., "properties":[...]}.
inline std::string object(int id, const std::string& kind, double x, double y, const std::string& props = "",
                          double w = 0, double h = 0) {
    std::ostringstream o;
    o << R"({"id":)" << id << R"(,"type":")" << kind << R"(","x":)" << x << R"(,"y":)" << y << R"(,"width":)" << w
      << R"(,"height":)" << h << R"(,"rotation":0)";
    if (!props.empty()) o << R"(,"properties":[)" << props << "]";
    o << "}";
    return o.str();
}

// A Tiled property.
inline std::string prop(const std::string& name, const std::string& type, const std::string& value_json) {
    return R"({"name":")" + name + R"(","type":")" + type + R"(","value":)" + value_json + "}";
}

// A map of width x height 32-px tiles with one object layer and optional map properties.
inline std::string map(const std::vector<std::string>& objects, const std::string& map_props = "",
                       int width = 40, int height = 25, const std::string& extra_layers = "") {
    std::ostringstream o;
    o << R"({"type":"map","orientation":"orthogonal","tilewidth":32,"tileheight":32,"width":)" << width
      << R"(,"height":)" << height;
    if (!map_props.empty()) o << R"(,"properties":[)" << map_props << "]";
    o << R"(,"tilesets":[{"firstgid":1,"name":"tiles","tilecount":4,"tilewidth":32,"tileheight":32}])";
    o << R"(,"layers":[)" << extra_layers << (extra_layers.empty() ? "" : ",")
      << R"({"type":"objectgroup","name":"Instances_1","visible":true,"objects":[)";
    for (size_t i = 0; i < objects.size(); ++i) o << (i ? "," : "") << objects[i];
    o << "]}]}";
    return o.str();
}

}  // namespace test
