#include "core/coinblockhd_powerup.h"

#include "core/emptyhd.h"

namespace {
constexpr double k_anim = 0.1;
}

void coinblockhd_powerup::on_create() {
    block::on_create();
    image_speed = k_anim;
}

void coinblockhd_powerup::on_step() {
    if (breakbrick != 1) return;
    play_block_sound("sfx_break");
    emptyhd* used = become_used(*this);
    release_power_up(used->x, used->y);
}
