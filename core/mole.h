// mole: the base of the mole's four states (appear, idle, attack, dig), which
// carries their fields through every state change. The goal marks every mole
// through it; each state finishes its animation, digs in once more and vanishes.
#pragma once

#include "runtime/runtime.h"

class mole : public rt::Instance {
public:
    int death = 0;  // 1: digs in once more and vanishes
    int dir = 1;    // facing of the throwing state, -1 left or +1 right; its rocks take it
};
