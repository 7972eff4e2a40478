// Cloud: a menu cloud drifting sideways at its own speed and size for as long
// as the room lasts.
#pragma once

#include "runtime/runtime.h"

class Cloud final : public rt::Instance {
public:
    void on_create() override;
};
