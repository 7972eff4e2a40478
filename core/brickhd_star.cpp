/*
 * Swaps a bumped brick for a used block and places the star from that block.
 */
#include "core/brickhd_star.h"

#include "core/emptyhd.h"
#include "core/star.h"
#include "shell/sounds.h"

namespace {
// Negative is up: a used block at y 300 puts the star at 236.
constexpr double k_star_dy = -64;
}

void brickhd_star::on_step() {
    if (breakbrick != 1) return;
    play_sound("sfx_break");
    emptyhd* used = become_used(*this);
    rt::create<star>(used->x, used->y + k_star_dy);
}
