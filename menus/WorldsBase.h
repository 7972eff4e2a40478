// WorldsBase: the world menus' title panel.
#pragma once

#include "runtime/runtime.h"

class WorldsBase final : public rt::Instance {
public:
};
