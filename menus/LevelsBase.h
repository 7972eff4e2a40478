// LevelsBase: the level select's title panel and its keyboard and gamepad navigator.
#pragma once

#include "runtime/runtime.h"

class LevelsBase final : public rt::Instance {
public:
};
