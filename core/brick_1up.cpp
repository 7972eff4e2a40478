#include "core/brick_1up.h"

#include "core/emptyhd.h"
#include "core/powerup_shoot.h"

namespace {
constexpr double k_shot_dx = -3, k_shot_dy = -69;  // the shot power-up moves itself from here
}

void brick_1up::on_step() {
    if (breakbrick != 1) return;
    play_block_sound("sfx_break");
    emptyhd* used = become_used(*this);
    rt::create<powerup_shoot>(used->x + k_shot_dx, used->y + k_shot_dy);
}
