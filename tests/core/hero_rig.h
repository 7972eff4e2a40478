// A level room for the hero's tests: the game rig without the game's assets,
// plain test art with the hero's real box (40 x 98, origin at the feet), every
// level room an empty 6400 x 1600 room, and helpers that lay ground, platforms
// and enemies in code.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/block.h"
#include "core/oneway.h"
#include "enemies/piranha.h"
#include "core/player.h"
#include "core/solid.h"
#include "core/spring.h"
#include "core/npc.h"
#include "core/npc_death.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "tests/support/game_rig.h"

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

constexpr double k_room_w = 6400, k_room_h = 1600;  // every test level room

// An empty test level room.
inline std::string level_map(const std::string& name) {
    return test_map(name, static_cast<int>(k_room_w), static_cast<int>(k_room_h));
}

struct Level : GameRig {
    // Play starts in `room` (by the room table's name), after `save_setup` wrote the save.
    explicit Level(const std::string& room = "hd_level", std::function<void(SaveFile&)> save_setup = {})
        : GameRig({.game_assets = false}) {
        for (int n = room::hd_tutorial; n <= room::hd_level30; ++n) {
            const std::string name(*room_name(n));
            serve_room(name, level_map(name));
        }
        serve_room(room, level_map(room));
        runtime->load_assets();
        add_test_art(runtime->sprites());
        if (save_setup) {
            SaveFile s = save();
            save_setup(s);
        }
        EXPECT_TRUE(start(room));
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

    void press(int key) { backend.key_down(key); }
    void release(int key) { backend.key_up(key); }
};

}  // namespace hero_test
