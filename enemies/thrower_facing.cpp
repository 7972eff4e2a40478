/*
 * Resolves a shot's target; a null result means the shot is already destroyed.
 */
#include "enemies/thrower_facing.h"

#include "core/player.h"

const player* hero_or_vanish(rt::Instance& shot) {
    const player* hero = rt::first<player>();
    if (!hero) shot.destroy();
    return hero;
}
