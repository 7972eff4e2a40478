// fadein: a black cover that uncovers a level room at its start, then removes
// itself (20 steps, 10 at 30 steps a second).
#pragma once

#include "runtime/runtime.h"

class fadein final : public rt::Instance {
public:
    double alpha = 1;
    double fade = 0.05;

    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_end() override;
};
