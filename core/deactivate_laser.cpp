/*
 * A touch by the hero sets the pressed frame, then runs the same removal once for each beam kind,
 * so one touch can remove a beam of both.
 */
#include "core/deactivate_laser.h"

#include "core/laser.h"
#include "core/laser_crash.h"
#include "core/player.h"

namespace {
constexpr double k_reach = 1800;  // px to the right of the switch; every beam to its left counts
constexpr double k_pressed = 1;

template <class Beam> void remove_nearest(const rt::Instance& button) {
    const Beam* first = rt::first<Beam>();
    // With the switch at x 200, a first beam at x 1999 lets the removal go on and one at 2000
    // stops it.
    if (!first || first->x >= button.x + k_reach) return;
    if (Beam* beam = rt::nearest<Beam>(button.x, button.y)) beam->destroy();
}
}  // namespace

void deactivate_laser::collisions(rt::Collisions& c) { c.add(&deactivate_laser::on_player); }

void deactivate_laser::on_create() {
    image_speed = 0;
    image_index = 0;
}

void deactivate_laser::on_player(player&) {
    image_index = k_pressed;
    remove_nearest<laser>(*this);
    remove_nearest<laser_crash>(*this);
}
