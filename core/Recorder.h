// Recorder: the developer's run recorder, acting only where room data places
// one. Y (developer key) starts recording the hero one snapshot a step and, the
// next time, stops and writes the run to "recording.json"; U shows a placer
// unless one exists. While recording, a red dot and the step count show at
// the top left of the screen.
// Room data: no properties of its own.
#pragma once

#include <optional>

#include "core/hero_snapshots.h"
#include "runtime/runtime.h"

class Recorder final : public rt::Instance {
public:
    bool ghostRecord = false;   // recording
    int ghostRecordFrames = 0;  // steps recorded
    // The records; gone once saved, and made anew when recording starts again.
    std::optional<HeroSnapshots> ghostRecordList = HeroSnapshots{};

    void on_key_press(int key) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    void save_recording();
};
