// The whole game on the headless backend, set up as its programs set it up:
// the asset build's output and the source assets, a Runtime, and every kind
// and room registered through brixo_register. Rooms can be served from test
// maps, the save file given and read back, and play stepped frame by frame.
// The hero, object and play rigs (tests/core/) are layers over this one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"
#include "runtime/runtime.h"
#include "shell/save_file.h"
#include "tests/support/read_file.h"

// Where the game's programs look for assets, in this order.
inline std::vector<std::string> game_asset_dirs() { return {BRIXO_ASSET_OUT_DIR, BRIXO_SOURCE_DIR "/assets"}; }

// The text of a room file the game ships ("" when there is none).
inline std::string room_file(const std::string& name) {
    return test::read_file(BRIXO_SOURCE_DIR "/assets/rooms/" + name + ".tmj");
}

// One instance of a test map: its kind, origin and (for stretched kinds) size.
struct Placed { std::string kind; double x, y, w = 0, h = 0; };

// A Tiled map of width x height px (multiples of 8) holding these instances in
// this order, at this room speed.
inline std::string test_map(const std::string& name, int width, int height, const std::vector<Placed>& objects = {},
                            int speed = 60) {
    std::string list;
    int id = 1;
    for (const Placed& o : objects) {
        if (!list.empty()) list += ",";
        list += "{\"id\":" + std::to_string(id++) + ",\"type\":\"" + o.kind + "\",\"x\":" + std::to_string(o.x) +
                ",\"y\":" + std::to_string(o.y) + ",\"width\":" + std::to_string(o.w) +
                ",\"height\":" + std::to_string(o.h) + "}";
    }
    return "{\"type\":\"map\",\"orientation\":\"orthogonal\",\"width\":" + std::to_string(width / 8) +
           ",\"height\":" + std::to_string(height / 8) + ",\"tilewidth\":8,\"tileheight\":8," +
           "\"properties\":[{\"name\":\"name\",\"type\":\"string\",\"value\":\"" + name + "\"}," +
           "{\"name\":\"speed\",\"type\":\"int\",\"value\":" + std::to_string(speed) + "}]," +
           "\"layers\":[{\"id\":1,\"name\":\"Instances\",\"type\":\"objectgroup\",\"objects\":[" + list + "]}]," +
           "\"tilesets\":[]}";
}

// A save file as it was stored, read back through a store of its own: what the next start reads.
struct StoredSave {
    rt::HeadlessBackend backend;
    rt::IniStore store{backend};
    explicit StoredSave(const std::string& text) { backend.save_file("gamedata.ini", text); }
    double read(std::string_view key, double fallback) { return SaveFile(store).read(key, fallback); }
};

struct GameSetup {
    bool game_assets = true;  // false: no asset folders, the rig brings its own art
    bool registered = true;   // false: the test calls register_game() once the backend is set
};

struct GameRig {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    explicit GameRig(GameSetup setup = {}) {
        if (setup.game_assets)
            for (const std::string& dir : game_asset_dirs()) backend.add_asset_dir(dir);
        runtime = std::make_unique<rt::Runtime>(backend);
        if (setup.registered) register_game();
    }
    void register_game() { brixo_register(*runtime); }

    // Room `name` of the room table served from this map text instead of its file.
    void serve_room(const std::string& name, const std::string& map) { backend.set_asset("rooms/" + name + ".tmj", map); }
    // Serve an empty 1200 x 720 room for a room whose file is not in the repository.
    void stub_room_file(const std::string& name) { serve_room(name, test_map(name, 1200, 720)); }
    // A bare 1200 x 720 room (no instances) added to the room table as `number`.
    void add_empty_room(int number, const std::string& name, int speed = 60) {
        serve_room(name, test_map(name, 1200, 720, {}, speed));
        rt::room_add(number, name);
    }

    // The save file's whole text, given before the start or as the game stored it.
    void set_save_text(const std::string& ini) { backend.save_file("gamedata.ini", ini); }
    std::string save_text() const {
        auto it = backend.files().find("gamedata.ini");
        return it == backend.files().end() ? std::string() : it->second;
    }
    // An access to the save file through the runtime's store.
    SaveFile save() { return SaveFile(runtime->ini()); }

    bool start(const std::string& room = "") { return runtime->start(room); }
    void frames(int n = 1) { runtime->run_frames(n); }
    std::string room() const { return rt::room_name(); }

    // Plays of a sound (by name) recorded since the last clear, and the last one's priority.
    int plays(const char* name, int* priority = nullptr) const {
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
