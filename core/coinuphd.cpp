/*
 * Pays on creation, so the coin counts even if the instance goes before its animation ends.
 */
#include "core/coinuphd.h"

#include "core/coinhd.h"

namespace {
constexpr double k_anim = 0.4;
}

void coinuphd::on_create() {
    image_speed = k_anim;
    pay_coin();
}
