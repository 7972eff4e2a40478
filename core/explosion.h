// explosion: what every dynamite turns into. It stands still, plays sfx_damage
// and its animation once, then goes. It does not hurt the hero.
// Room data: none (only code makes it).
#pragma once

#include "runtime/runtime.h"

class explosion final : public rt::Instance {
public:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};
