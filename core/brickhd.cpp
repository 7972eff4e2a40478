/*
 * Polls breakbrick each step and, once it is 1, spawns the pieces before destroying itself.
 */
#include "core/brickhd.h"

#include "core/brokenblock.h"
#include "shell/sounds.h"

void brickhd::on_step() {
    if (breakbrick != 1) return;
    burst_block<brokenblock>(x, y, rt::sprite("spr_brokenbrickhd"));
    play_sound("sfx_break");
    destroy();
}
