// credits: the panel that credits the music of the six worlds.
#pragma once

#include "runtime/runtime.h"

class credits final : public rt::Instance {
public:
};
