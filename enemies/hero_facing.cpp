/*
 * Overwrites image_xscale with 1 or -1, so a caller's own horizontal scale is lost.
 */
#include "enemies/hero_facing.h"

#include "core/player.h"

void face_hero(rt::Instance& self, int& dir) {
    if (const player* hero = rt::first<player>()) {
        if (dir == 1 && rt::gt(self.x, hero->x)) dir = -1;
        else if (dir == -1 && rt::lt(self.x, hero->x)) dir = 1;
    }
    self.image_xscale = dir == 1 ? 1 : -1;
}
