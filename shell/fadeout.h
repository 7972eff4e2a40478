// fadeout: a slow darkening of view 0 that stays (nothing in the game creates it).
#pragma once

#include "runtime/runtime.h"

class fadeout final : public rt::Instance {
public:
    double alpha = 0;
    double fade = 0.05;

    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_end() override;
};
