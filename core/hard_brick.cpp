/*
 * Leaves breakbrick at 1 while the hero is missing or has no hp, so the test repeats every step
 * until the brick can burst.
 */
#include "core/hard_brick.h"

#include "core/brokenblock.h"
#include "core/brokenblock2.h"
#include "core/player.h"
#include "shell/sounds.h"

void hard_brick::on_step() {
    if (breakbrick != 1) return;
    const player* hero = rt::first<player>();
    if (!hero || hero->hp <= 0) return;
    burst_block<brokenblock2>(x, y, rt::sprite("spr_brokenbrick2hd"));
    play_sound("sfx_break");
    destroy();
}
