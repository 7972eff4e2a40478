#include "overlays/ObjectRipple.h"

namespace {
constexpr double k_depth = -100000000;  // in front of the panels and of the confetti
constexpr double k_start_alpha = 0.5;
}  // namespace

void ObjectRipple::on_create() {
    depth = k_depth;
    image_alpha = k_start_alpha;
    image_xscale = image_yscale = scale;
}

void ObjectRipple::on_step() {
    image_alpha -= alphaDec;
    if (scale < scaleMax) {
        scale += scaleInc;
        image_xscale = image_yscale = scale;
    } else {
        destroy();
    }
}
