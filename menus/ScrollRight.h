// ScrollRight: the level map's drag, coast and start position.
#pragma once

#include "runtime/runtime.h"

class ScrollRight final : public rt::Instance {
public:
};
