// SkillsStarCounter: the star balance, shown only on the shop's skills list
// (in the coin counter's place).
#pragma once

#include "runtime/runtime.h"

class SkillsStarCounter final : public rt::Instance {
public:
    double stars = 0;  // last read, in the step while the skills list shows
};
