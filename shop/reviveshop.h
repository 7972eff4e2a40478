// reviveshop: the revive stock ("revives", read with its own default 10).
#pragma once

#include "runtime/runtime.h"

class reviveshop final : public rt::Instance {
public:
    void on_create() override;
    void on_draw() override;
};
