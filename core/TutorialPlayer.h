// TutorialPlayer: places its hint's text one frame after it is made, and holds
// the ghost replay of a recorded run beside the hint.
#pragma once

#include "runtime/runtime.h"

class TutorialPlayer final : public rt::Instance {
public:
    int tutorial = 0;  // hint number from the trigger box
    bool destroy = false;

    static void fields(rt::Fields& f) {
        f.add("tutorial", &TutorialPlayer::tutorial);
        f.add("destroy", &TutorialPlayer::destroy);
    }
};
