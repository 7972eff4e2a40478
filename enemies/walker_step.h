// The walker step: how every walking and flying enemy (and the idle plant)
// moves by a heading instead of input, with its kind's values.
#pragma once

#include "core/enemy_body.h"
#include "enemies/walker_values.h"

// Creation: the values, the start state, the art and the creation scale, then
// the ground test (walkers) or the flyer's start.
void walker_create(enemy_body& e, const WalkerValues& v);
// One step of motion: ledges, walls, a bumped block, the virtual keys, rest,
// acceleration and facing, the moves, and the art.
void walker_move(enemy_body& e, const WalkerValues& v);
// The death rule; true when the enemy left its corpse and is gone.
bool walker_death(enemy_body& e, const WalkerValues& v);
// Creates the enemy's corpse at its place with that art and scale.
void leave_corpse(const enemy_body& e, int sprite, CorpseScale scale);
