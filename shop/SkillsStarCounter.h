// SkillsStarCounter: the star balance, shown only on the shop's skills list
// (in the coin counter's place). It reads the stars in its step while that
// list shows and draws the last value read.
#pragma once

#include "runtime/runtime.h"

class SkillsStarCounter final : public rt::Instance {
public:
    double stars = 0;  // last read, in the step while the skills list shows

    void on_create() override;
    void on_step() override;
    void on_draw() override;

private:
    bool m_read_this_step = false;  // the list came up after this step: read when drawing
    void read_stars();
};
