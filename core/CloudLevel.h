// CloudLevel: a background cloud the level set-up object spawns. It picks one
// of seven sizes and a place in the top 150 px of the room (up to a tenth of
// the room width past its right edge), gives way to a cloud already there, and
// drifts left for the whole level, larger clouds faster and in front.
#pragma once

#include "runtime/runtime.h"

class CloudLevel final : public rt::Instance {
public:
    double scale = 1;  // 0.6 .. 1.2, both drawing scales
    double spd = -0.1; // px a step, -scale / 10

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};
