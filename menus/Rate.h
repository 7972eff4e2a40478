// Rate: opens the game's store page.
#pragma once

#include "runtime/runtime.h"

class Rate final : public rt::Instance {
public:
};
