// A level room on the headless backend for the hero's tests: the whole game
// registered, plain test art with the hero's real box (40 x 98, origin at the
// feet), and helpers that lay ground, platforms and enemies in code.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/block.h"
#include "core/oneway.h"
#include "enemies/piranha.h"
#include "core/player.h"
#include "core/solid.h"
#include "core/spring.h"
#include "core/npc.h"
#include "core/npc_death.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "app/game.h"
#include "shell/rooms.h"
#include "shell/save_file.h"

namespace hero_test {

constexpr int k_left = 37, k_right = 39, k_space = 32, k_z = 90;
constexpr double k_ground = 1000;  // top of the test ground

inline rt::SpriteDef sprite_def(std::string name, int number, int w, int h, double xo, double yo, int frames,
                                std::array<int, 4> bbox) {
    rt::SpriteDef d;
    d.name = std::move(name);
    d.number = number;
    d.width = w, d.height = h, d.xorigin = xo, d.yorigin = yo, d.frames = frames;
    d.bbox = bbox;
    return d;
}

// Test art: every hero layer (1-97) as a 128 x 128 strip, and the level art the hero meets.
inline void add_test_art(rt::Sprites& s) {
    for (int n = 1; n <= 97; ++n) {
        const std::string name = n == 7 ? "sprBrixoIdle" : n == 9 ? "sprBrixoDeath" : "layer" + std::to_string(n);
        s.add(sprite_def(name, n, 128, 128, 0, 0, 4, {0, 0, 127, 127}));
    }
    s.add(sprite_def("spr_player_mask", -1, 128, 128, 64, 128, 1, {44, 30, 83, 127}));
    s.add(sprite_def("spr_solid", -1, 64, 64, 0, 0, 1, {0, 0, 63, 63}));
    s.add(sprite_def("spr_oneway", -1, 64, 24, 0, 0, 1, {0, 0, 63, 23}));
    s.add(sprite_def("spr_spring", -1, 128, 128, 0, 0, 6, {8, 40, 119, 127}));
    s.add(sprite_def("spr_enemy", -1, 64, 64, 32, 64, 1, {0, 0, 63, 63}));
    s.add(sprite_def("spr_hit", -1, 96, 96, 48, 48, 6, {0, 0, 95, 95}));
    s.add(sprite_def("sprFireball", -1, 64, 64, 32, 32, 4, {16, 16, 47, 47}));
    for (const char* name : {"sprFootball", "sprTennis", "sprSnowball", "sprKunai", "sprShuriken", "sprPlasma"})
        s.add(sprite_def(name, -1, 64, 64, 32, 32, 4, {16, 16, 47, 47}));
}

// A Tiled map of the given size in 64-px cells, with no objects.
inline std::string empty_map(const std::string& name, int cells_wide, int cells_high) {
    std::ostringstream o;
    o << R"({"type":"map","orientation":"orthogonal","tilewidth":64,"tileheight":64,"width":)" << cells_wide
      << R"(,"height":)" << cells_high << R"(,"properties":[{"name":"name","type":"string","value":")" << name
      << R"("}],"tilesets":[],"layers":[{"type":"objectgroup","name":"Instances_1","visible":true,"objects":[]}]})";
    return o.str();
}

struct Level {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    // A level room (by the room table's name) of 100 x 25 cells: 6400 x 1600 px.
    explicit Level(const std::string& room = "hd_level", std::function<void(SaveFile&)> save_setup = {}) {
        // Every level room is an empty 6400 x 1600 room; `room` is where play starts.
        for (int n = room::hd_tutorial; n <= room::hd_level30; ++n) {
            const std::string name(*room_name(n));
            backend.set_asset("rooms/" + name + ".tmj", empty_map(name, 100, 25));
        }
        backend.set_asset("rooms/" + room + ".tmj", empty_map(room, 100, 25));
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
        runtime->load_assets();
        add_test_art(runtime->sprites());
        if (save_setup) {
            SaveFile save(runtime->ini());
            save_setup(save);
        }
        EXPECT_TRUE(runtime->start(room));
        rt::clear_log();
    }

    // Ground (or any solid kind) covering x..x+w, y..y+h.
    template <class T = solid> T* put(double x, double y, double w, double h, const char* art = "spr_solid") {
        T* s = rt::create<T>(x, y);
        s->sprite_index = s->mask_index = rt::sprites().index(art);
        const rt::SpriteDef& d = rt::sprites().def(s->sprite_index);
        s->image_xscale = w / (d.bbox[2] - d.bbox[0] + 1);
        s->image_yscale = h / (d.bbox[3] - d.bbox[1] + 1);
        return s;
    }
    solid* ground(double top = k_ground) { return put(-64, top, 6528, 64); }
    oneway* plank(double x, double y, double w = 128) { return put<oneway>(x, y, w, 24, "spr_oneway"); }
    // A passive enemy standing with its feet (origin) at x, y, 64 x 64.
    npc* enemy(double x, double y) {
        npc* e = rt::create<npc>(x, y);
        e->sprite_index = e->mask_index = rt::sprites().index("spr_enemy");
        return e;
    }
    player* hero(double x, double y = k_ground) { return rt::create<player>(x, y); }
    player* the_hero() { return rt::first<player>(); }

    void frames(int n = 1) { runtime->run_frames(n); }
    void press(int key) { backend.key_down(key); }
    void release(int key) { backend.key_up(key); }
    SaveFile save() { return SaveFile(runtime->ini()); }
};

}  // namespace hero_test
