// A level room on the headless backend for the level objects' tests: the whole
// game registered, the real art (so boxes and origins are the game's), an empty
// 6400 x 1600 room, and helpers that place ground, the hero and objects in code
// and read what was played and saved.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/player.h"
#include "core/solid.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "app/game.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "tests/core/hero_rig.h"

namespace objects_test {

constexpr double k_ground = 1000;  // top of the test ground
constexpr double k_room_w = 6400, k_room_h = 1600;

using hero_test::empty_map;  // a Tiled map of the given size in 64-px cells, with no objects

struct Level {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    // `extra` registers kinds the registration list does not hold (test kinds).
    template <class Extra = void (*)(rt::Kinds&)>
    explicit Level(Extra extra = [](rt::Kinds&) {}) {
        backend.add_asset_dir(BRIXO_ASSET_OUT_DIR);
        backend.add_asset_dir(std::string(BRIXO_SOURCE_DIR) + "/assets");
        backend.set_asset("rooms/hd_level.tmj", empty_map("hd_level", 100, 25));
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
        extra(runtime->kinds());
        runtime->load_assets();
        runtime->random().set_seed(7);
        EXPECT_TRUE(runtime->start("hd_level"));
        global::coins = 0;
        rt::score() = 0;
        rt::lives() = 2;
        rt::clear_log();
        backend.clear_sound_calls();
    }

    // Ground across the room with its top at `top`.
    solid* ground(double top = k_ground) {
        solid* s = rt::create<solid>(-64, top);
        s->image_xscale = (k_room_w + 128) / 64;
        return s;
    }
    // A solid block of w x h px with its top left at x, y.
    solid* wall(double x, double y, double w, double h) {
        solid* s = rt::create<solid>(x, y);
        s->image_xscale = w / 64;
        s->image_yscale = h / 64;
        return s;
    }
    // The hero standing on the ground at x, with the given size and star power.
    player* hero(double x, int hp = 1, int invincible = 0) {
        player* h = rt::create<player>(x, k_ground);
        h->hp = hp;
        h->invincible = invincible;
        return h;
    }
    player* the_hero() { return rt::first<player>(); }

    void frames(int n = 1) { runtime->run_frames(n); }
    SaveFile save() { return SaveFile(runtime->ini()); }
    double money() { return save().read(save_key::money, 0); }

    // Plays of a sound (by name) recorded since the last clear, and their priority.
    int plays(const char* name, int* priority = nullptr) {
        const int sound = rt::sound(name);
        int n = 0;
        for (const auto& c : backend.sound_calls())
            if (c.kind == rt::HeadlessBackend::SoundCall::Kind::play && c.sound == sound) {
                ++n;
                if (priority) *priority = c.priority;
            }
        return n;
    }
};

}  // namespace objects_test
