// torch: a decoration with a burning flame.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class torch final : public rt::Instance {
public:
    void on_create() override;
};
