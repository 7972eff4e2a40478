// The values one walking or flying enemy kind runs the walker step with, and
// the few rules that set a kind apart. Every kind's row is in walker_table.h.
#pragma once

#include <cstdint>

// What the corpse gets of the dying enemy's drawing scale.
enum class CorpseScale : uint8_t {
    none,  // scale 1: its art unmirrored, whichever way the enemy faced
    own,   // the enemy's own scales, facing included
    half,  // a fixed 0.5
};

// Rules that set a kind apart from the plain walker (bit set).
enum WalkerRule : uint32_t {
    flyer = 1u << 0,          // no gravity, never lands, scans ahead whatever `grounded` is, never turns at a drop
    turns_at_ledges = 1u << 1,// reverses at every drop instead of scanning for ground below
    no_head_bump = 1u << 2,   // stops at a ceiling without bumping the block there
    no_ceiling = 1u << 3,     // rises through everything
    lands_on_blocks = 1u << 4,// falls through every solid but a block
    no_fall_death = 1u << 5,  // falling out of the room does not kill it
    dies_by_dead = 1u << 6,   // its death rule reads and sets `dead` instead of `death`
};

struct WalkerValues {
    double walksp;            // top speed, px a step
    double jumpsp;            // ledge value: negative hops, 0 or more lifts nothing
    double accel;             // change of speed a step
    double hp;                // hit points at creation
    double scan_depth;        // how far below a ledge the scan looks for ground, px
    double animsp;            // animation speed on the ground
    double look_ahead;        // px ahead of the origin for the ledge point and the wall tests
    double rest_distance;     // beyond this box gap to the hero it rests
    const char* idle;         // standing art (walkers; flyers show their kind's own art)
    const char* run;          // walking art
    const char* jump;         // airborne art
    const char* corpse;       // the corpse's art
    double creation_scale;    // both drawing scales at creation; 0 keeps the placed scale
    CorpseScale corpse_scale;
    uint32_t rules;           // WalkerRule bits

    bool has(WalkerRule r) const { return (rules & r) != 0; }
    double gravity() const { return has(flyer) ? 0 : 0.8; }
};
