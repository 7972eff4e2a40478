#include "core/brick_poweruphd.h"

#include "core/emptyhd.h"

void brick_poweruphd::on_step() {
    if (breakbrick != 1) return;
    play_block_sound("sfx_break");
    emptyhd* used = become_used(*this);
    release_power_up(used->x, used->y);
}
