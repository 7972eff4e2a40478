// mole_attack: the throwing state of the mole; it throws rocks at the hero.
#pragma once

#include "core/mole.h"

class mole_attack final : public mole {
public:
    int dir = 1;  // facing, -1 left or +1 right; its rocks take it
};
