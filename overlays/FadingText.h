// FadingText: the no-lives message in the middle of the view. It fades in,
// holds and fades out, then goes: 320 steps in all. Each refused restart makes
// another one; they overlap.
#pragma once

#include <string>

#include "runtime/runtime.h"

class FadingText final : public rt::Instance {
public:
    double alpha = 0;         // drawn capped at 1, so the message holds while it runs above
    double alpha_target = 2;  // 2 while fading in, then 0
    std::string text;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override;
};
