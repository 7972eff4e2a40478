// mole_attack: the throwing state of the mole; it throws rocks at the hero.
// Minimal so far: the facing its rocks read; the mole cycle comes with the enemies.
#pragma once

#include "runtime/runtime.h"

class mole_attack final : public rt::Instance {
public:
    int death = 0;  // 1: digs in once more and vanishes
    int dir = 1;    // facing, -1 left or +1 right
};
