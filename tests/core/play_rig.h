// The whole game entered at a level room and played with keys held over frame
// ranges or with an input timeline (the level playthrough tests), or entered
// at a small room built from a list of placed instances.
#pragma once

#include <string>
#include <vector>

#include "runtime/headless/headless_runner.h"
#include "tests/support/game_rig.h"

struct PlayRig : GameRig {
    // Keys held from frame `from` up to (not including) frame `to`, counted from the room start.
    struct Hold { int from, to; std::vector<int> keys; };

    // Enters room `name` rebuilt from `objects` (a level set-up object first) with this save text.
    bool enter(const std::string& name, const std::string& save, std::vector<Placed> objects = {}, int width = 1200) {
        if (!save.empty()) set_save_text("[save1]\n" + save);
        objects.insert(objects.begin(), Placed{"Pumbo_Ninja", 0, 0});
        serve_room(name, test_map(name, width, 720, objects));
        return start(name);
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
    // Steps frames 0 .. frames - 1 as the headless runner does.
    void play(const std::vector<rt::TimelineEvent>& timeline, int frames) {
        rt::play_timeline(backend, *runtime, timeline, frames);
    }
};
