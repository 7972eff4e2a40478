// The whole game on the headless backend, entered at a level room and played
// with keys held over frame ranges (the level playthrough tests).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/runtime.h"
#include "shell/game.h"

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
