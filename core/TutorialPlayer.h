// TutorialPlayer: a hint's placer. One step after a trigger box makes it, it
// shows its hint's text at the hint's spot and removes itself. It also holds
// the ghost replay of a recorded run beside the hint (a fixed look of the hero
// replaying the hint's snapshot file); since the placer goes first, the game
// never starts it. D (developer key) removes it.
// Room data: no properties of its own.
#pragma once

#include <string>

#include "core/hero_snapshots.h"
#include "runtime/runtime.h"
#include "shell/hero_looks.h"

class TutorialPlayer final : public rt::Instance, public HeroLayers {
public:
    int tutorial = 0;                // hint number from the trigger box; 0 shows nothing
    bool destroy = false;            // 1: fade out and go
    std::string ghostFileName;       // the hint's snapshot file
    double tutorial_completed = 0;   // save key "2": the second tutorial's state
    // ---- Ghost replay
    int ghostFrame = 0;              // next record
    double ghostAlpha = 0;
    bool ghostStart = false;
    int ghostDrift = 0;              // px the records drift left in hd_tutorial3
    double ghostSprite = 0;          // the shown record's body sprite number

    static void fields(rt::Fields& f) {
        f.add("tutorial", &TutorialPlayer::tutorial);
        f.add("destroy", &TutorialPlayer::destroy);
    }
    void on_create() override;
    void on_alarm(int n) override;
    void on_key_press(int key) override;
    void on_step() override;
    void on_draw() override;

    // Reads the snapshot file for the replay. Without a usable file the placer removes
    // itself and false comes back.
    bool load_ghost();

private:
    void place_hint();
    bool ready_to_start() const;
    bool ghost_pose(HeroPose& pose) const;

    HeroSnapshots m_frames;
    bool m_loaded = false;
};
