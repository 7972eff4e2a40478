// Shared reactions of the block kinds.
#include "core/block.h"

#include "core/emptyhd.h"
#include "core/player.h"
#include "core/powerup_hd.h"
#include "core/powerup_shoot.h"
#include "shell/sounds.h"

namespace {
constexpr double k_candy_dy = -64;                          // candy stands on the block
constexpr double k_shot_dx = -3, k_shot_dy = -69;           // the shot power-up moves itself from here
}  // namespace

emptyhd* become_used(block& b) {
    emptyhd* used = b.change_to<emptyhd>();
    used->breakbrick = 0;
    used->mute = 0;
    return used;
}

void power_up_block_bump(block& b) {
    play_sound("sfx_break");
    const emptyhd* used = become_used(b);
    // The hero can be gone in the very frame a walker bumps the block.
    const player* hero = rt::first<player>();
    if (hero && hero->hp > 0) release_shot_power_up(used->x, used->y);
    else rt::create<powerup_hd>(used->x, used->y + k_candy_dy);
}

void release_shot_power_up(double x, double y) { rt::create<powerup_shoot>(x + k_shot_dx, y + k_shot_dy); }
