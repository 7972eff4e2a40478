// star_counter: the star balance ("stars") beside a full star.
#pragma once

#include "runtime/runtime.h"

class star_counter final : public rt::Instance {
public:
    void on_create() override;
    void on_draw() override;
};
