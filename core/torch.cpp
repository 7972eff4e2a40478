/*
 * Sets the flame's animation speed once; no step code is needed.
 */
#include "core/torch.h"

namespace {
constexpr double k_anim = 0.2;
}

void torch::on_create() { image_speed = k_anim; }
