// Tutorial: a tap-to-close message panel that holds the room still.
#pragma once

#include <string>

#include "runtime/runtime.h"

class Tutorial final : public rt::Instance {
public:
    std::string text;
};
