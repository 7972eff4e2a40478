// tutorialBox: a hint's trigger box. Touching the hero fades the current hint
// and, unless its number is -1, places the box's hint.
#pragma once

#include "runtime/runtime.h"

class tutorialBox final : public rt::Instance {
public:
    int tutorial = 0;  // hint 1..8, or -1: only clear the current hint (room data)

    static void fields(rt::Fields& f) { f.add("tutorial", &tutorialBox::tutorial); }
};
