// A level room for the level objects' tests: the game rig with the real art
// (so boxes and origins are the game's), an empty 6400 x 1600 room, and helpers
// that place ground, the hero and objects in code and read what was played and
// saved.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/player.h"
#include "core/solid.h"
#include "shell/globals.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "tests/core/hero_rig.h"
#include "tests/support/game_rig.h"

namespace objects_test {

using hero_test::k_ground;  // top of the test ground
using hero_test::k_room_h;
using hero_test::k_room_w;

struct Level : GameRig {
    // `extra` registers kinds the registration list does not hold (test kinds).
    template <class Extra = void (*)(rt::Kinds&)>
    explicit Level(Extra extra = [](rt::Kinds&) {}) {
        serve_room("hd_level", hero_test::level_map("hd_level"));
        extra(runtime->kinds());
        runtime->load_assets();
        runtime->random().set_seed(7);
        EXPECT_TRUE(start("hd_level"));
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

    double money() { return save().read(save_key::money, 0); }
};

}  // namespace objects_test
