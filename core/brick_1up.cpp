/*
 * The power-up spawns at the position of the block become_used returns, not of this one.
 */
#include "core/brick_1up.h"

#include "core/emptyhd.h"
#include "shell/sounds.h"

void brick_1up::on_step() {
    if (breakbrick != 1) return;
    play_sound("sfx_break");
    emptyhd* used = become_used(*this);
    release_shot_power_up(used->x, used->y);
}
