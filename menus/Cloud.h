// Cloud: a menu cloud drifting at its own speed and size.
#pragma once

#include "runtime/runtime.h"

class Cloud final : public rt::Instance {
public:
};
