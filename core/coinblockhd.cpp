#include "core/coinblockhd.h"

#include "core/coinuphd.h"
#include "core/emptyhd.h"
#include "shell/sounds.h"

namespace {
constexpr double k_anim = 0.1;
}

void coinblockhd::on_create() {
    block::on_create();
    image_speed = k_anim;
}

void coinblockhd::on_step() {
    if (breakbrick != 1) return;
    play_sound("sfx_coin");
    // The used block takes over the bump (what stands on it is still thrown up),
    // without a second sound.
    emptyhd* used = rt::create<emptyhd>(x, y);
    used->breakbrick = 1;
    used->mute = 1;
    rt::create<coinuphd>(x, y);
    destroy();
}
