/*
 * Scales itself after solid's set-up, then leaves each step's motion to platform_step.
 */
#include "core/movingv.h"

#include "core/platform_motion.h"

namespace {
constexpr double k_scale = 0.3;
}

void movingv::on_create() {
    solid::on_create();
    image_xscale = image_yscale = k_scale;
}

void movingv::on_step() { platform_step(*this, xmov, ymov, true); }
