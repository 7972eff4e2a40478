// block: the base of the bumpable blocks (ground like any solid).
// Minimal so far: the two fields others read and write; the block kinds' reactions are still to come.
#pragma once

#include "core/solid.h"

class block : public solid {
public:
    int breakbrick = 0;  // 1 while bumped from below; what stands on it is thrown up
    int mute = 0;        // 1: the next bump of a used block makes no sound
};
