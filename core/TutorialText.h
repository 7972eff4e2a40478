// TutorialText: a hint's slowly pulsing text. `alpha` runs 0 -> 1.5 -> 0 every
// 240 steps and is drawn capped at 1: in over 80 steps, held 80, out over 80.
// Told to go (`destroy`), it fades from wherever the pulse stands and removes
// itself. A placed one shows the welcome text.
// Room data: no properties of its own.
#pragma once

#include <string>

#include "runtime/runtime.h"

class TutorialText final : public rt::Instance {
public:
    std::string text;      // localised text 1 until the hint's placer sets another
    double alpha = 0;      // pulse value, 0..1.5
    bool pulse_down = false;
    bool destroy = false;  // 1: fade out and go

    static void fields(rt::Fields& f) {
        f.add("alpha", &TutorialText::alpha);
        f.add("destroy", &TutorialText::destroy);
    }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
