// An older set-up of the hero's movement fields by the shop's hero
// (global::global_player), from before every hero shared one set-up in
// player::on_create. Nothing in the game calls it.
#pragma once

#include "core/player.h"

// For hero 1 or 2: the speeds from the saved jump and run upgrades, gravity,
// idle animation speed, one air jump and every state flag cleared; for hero 1
// also hero 1's body sprites and the hero's collision mask. Other heroes: nothing.
void playerslist(player& hero);
