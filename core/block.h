// block: the base of the bumpable blocks, ground like any solid. The hero, the
// pet and the walking enemies set `breakbrick` on the block their head hits;
// whatever stands on a block whose `breakbrick` is 1 is thrown up. Each block
// kind reacts in its own step.
// Room data: no properties of its own.
#pragma once

#include "core/solid.h"

class emptyhd;

class block : public solid {
public:
    int breakbrick = 0;  // 1 while bumped from below
    int mute = 0;        // 1: the next bump of a used block makes no sound
};

// What stands on a bumped block is thrown up at this vertical speed.
inline constexpr double k_bump_throw = -5;

// True while the block right below `self` is bumped from below.
inline bool stands_on_bumped_block(rt::Instance& self) {
    const block* b = self.instance_place<block>(self.x, self.y + 1);
    return b && b->breakbrick == 1;
}

// A head moving up by `dy` (negative) into a block bumps it.
inline void bump_block_overhead(rt::Instance& self, double dy) {
    if (block* b = self.instance_place<block>(self.x, self.y + dy)) b->breakbrick = 1;
}

// Turns a bumped block into a used block in place, its block fields back to 0.
// Returns the used block: code after the call acts on it, not on `b`.
emptyhd* become_used(block& b);
// A power-up block's bump: sfx_break, a used block in its place, and a candy
// above it for a small hero (or when there is no hero), a shot power-up for a big one.
void power_up_block_bump(block& b);
// Releases a shot power-up above a block whose origin is at x, y.
void release_shot_power_up(double x, double y);
