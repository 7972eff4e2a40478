/*
 * Shares platform_step with the saws, but passes true where they pass false.
 */
#include "core/movingh.h"

#include "core/platform_motion.h"

namespace {
constexpr double k_scale = 0.3;
}

void movingh::on_create() {
    solid::on_create();
    image_xscale = image_yscale = k_scale;
}

void movingh::on_step() { platform_step(*this, xmov, ymov, true); }
