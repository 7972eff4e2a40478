// The real game on the headless backend: registered through brixo_register,
// started in a room of choice, stepped frame by frame.
#pragma once

#include <memory>
#include <string>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "app/game.h"

struct GameRig {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    GameRig() {
        backend.add_asset_dir(BRIXO_ASSET_OUT_DIR);
        backend.add_asset_dir(BRIXO_SOURCE_DIR "/assets");
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
    }
    // A room made of a bare map (no instances), registered under `name`.
    void add_empty_room(int number, const std::string& name, int speed = 60) {
        backend.set_asset("rooms/" + name + ".tmj", empty_map(name, speed));
        rt::room_add(number, name);
    }
    // Serve empty maps for rooms whose data is not in the repository yet.
    void stub_room_file(const std::string& name) { backend.set_asset("rooms/" + name + ".tmj", empty_map(name, 60)); }
    void save_text(const std::string& ini) { backend.save_file("gamedata.ini", ini); }
    bool start(const std::string& room = "") { return runtime->start(room); }
    void frames(int n) { runtime->run_frames(n); }
    std::string room() const { return rt::room_name(); }

    static std::string empty_map(const std::string& name, int speed) {
        return R"({"type":"map","orientation":"orthogonal","width":30,"height":18,"tilewidth":40,"tileheight":40,)"
               R"("properties":[{"name":"name","type":"string","value":")" + name +
               R"("},{"name":"speed","type":"int","value":)" + std::to_string(speed) +
               R"(}],"layers":[{"id":1,"name":"Instances","type":"objectgroup","objects":[]}],"tilesets":[]})";
    }
};
