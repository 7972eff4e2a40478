/*
 * Runs the base block's creation before setting its own animation speed, and leaves bumps to
 * power_up_block_bump.
 */
#include "core/coinblockhd_powerup.h"

namespace {
constexpr double k_anim = 0.1;
}

void coinblockhd_powerup::on_create() {
    block::on_create();
    image_speed = k_anim;
}

void coinblockhd_powerup::on_step() {
    if (breakbrick == 1) power_up_block_bump(*this);
}
