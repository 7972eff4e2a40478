// The whole game on the headless backend, entered at a level room and played
// with keys held over frame ranges (the level playthrough tests), or entered
// at a small room built from a list of placed instances.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "app/game.h"

// One instance of a test room: its kind, origin and (for stretched kinds) size.
struct Placed { std::string kind; double x, y, w = 0, h = 0; };

// A room of the given size holding the instances in this order, as map text.
inline std::string room_map(const std::string& name, int width, int height, const std::vector<Placed>& objects) {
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
           "\"properties\":[{\"name\":\"name\",\"type\":\"string\",\"value\":\"" + name + "\"}]," +
           "\"layers\":[{\"id\":1,\"name\":\"Instances\",\"type\":\"objectgroup\",\"objects\":[" + list + "]}]," +
           "\"tilesets\":[]}";
}

struct PlayRig {
    rt::HeadlessBackend backend;
    std::unique_ptr<rt::Runtime> runtime;

    // Keys held from frame `from` up to (not including) frame `to`, counted from the room start.
    struct Hold { int from, to; std::vector<int> keys; };

    PlayRig() {
        backend.add_asset_dir(BRIXO_ASSET_OUT_DIR);
        backend.add_asset_dir(BRIXO_SOURCE_DIR "/assets");
        runtime = std::make_unique<rt::Runtime>(backend);
        brixo_register(*runtime);
    }
    bool start(const std::string& room) { return runtime->start(room); }
    // Enters room `name` rebuilt from `objects` (a level set-up object first) with this save text.
    bool enter(const std::string& name, const std::string& save, std::vector<Placed> objects = {}, int width = 1200) {
        if (!save.empty()) backend.save_file("gamedata.ini", "[save1]\n" + save);
        objects.insert(objects.begin(), Placed{"Pumbo_Ninja", 0, 0});
        backend.set_asset("rooms/" + name + ".tmj", room_map(name, width, 720, objects));
        return runtime->start(name);
    }
    // Steps frames first .. first + frames - 1, putting keys down and up as the script says.
    void play(const std::vector<Hold>& script, int first, int frames) {
        for (int f = first; f < first + frames; ++f) {
            for (const Hold& h : script)
                for (int key : h.keys) {
                    if (f == h.from) backend.key_down(key);
                    if (f == h.to) backend.key_up(key);
                }
            runtime->run_frames(1);
        }
    }
    std::string save_text() const {
        auto it = backend.files().find("gamedata.ini");
        return it == backend.files().end() ? std::string() : it->second;
    }
};
