/*
 * Leaves a bump to power_up_block_bump, the handler coinblockhd_powerup also calls.
 */
#include "core/brick_poweruphd.h"

void brick_poweruphd::on_step() {
    if (breakbrick == 1) power_up_block_bump(*this);
}
