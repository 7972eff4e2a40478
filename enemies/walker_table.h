// Every walking and flying enemy kind's values, one row each. Gravity is 0.8
// for walkers and 0 for flyers (WalkerValues::gravity). Art names are the
// sprites' (docs/sprites.md); a kind that shows one art in several states
// names it more than once.
#pragma once

#include "enemies/walker_values.h"

namespace walker_table {

// Added along the heading for both the ledge point and the wall test: an enemy at x 100 heading
// left looks for floor at x 92, y + 1. The depth scan below a ledge ignores this value and uses
// its own column 16 px ahead.
constexpr double k_look = 8;      // look-ahead of every kind but the snail
// The comparison is strict, so a gap of exactly 1000 still walks. Past it, or with no hero, the
// step zeroes `vsp` before adding gravity, so an airborne walker sinks 0.8 px a step instead of
// speeding up.
constexpr double k_rest = 1000;   // rest distance of every kind but the bee
// walker_create applies only a scale above 0, which is why 0 can stand for no change.
constexpr double k_placed = 0;    // creation scale: keep the placed instance's

// Short names for the rows below, which are filled by position: a field inserted in the middle of
// WalkerValues shifts the columns after it.
constexpr CorpseScale own = CorpseScale::own;
constexpr CorpseScale none = CorpseScale::none;
constexpr CorpseScale half = CorpseScale::half;

// clang-format off
//                                      walksp jumpsp accel  hp  scan   anim  look    rest     standing                     walking                      airborne                     corpse                       scale     corpse  rules
// The walkers of the levels' first roster
inline constexpr WalkerValues snail           {2,    -3,  0.15,  1,   32, 0.15,   12, k_rest, "spr_snail_idle",            "spr_snail_walk",            "spr_snail_walk",            "spr_snail_dead",            1,        own,  turns_at_ledges | no_head_bump};
// Scan points lie at 9, 17, 25 and so on, ending with the first at or past the depth: 1020 reaches
// 1025 px, while 32 stops at 33. A drop with ground inside that reach is taken; a deeper one turns
// the walker back.
inline constexpr WalkerValues prehistoricman2 {5,   -10,  0.15,  3, 1020, 0.25, k_look, k_rest, "spr_prehistoricman2_idle",  "spr_prehistoricman2_walk",  "spr_prehistoricman2_jump",  "spr_prehistoricman2_dead",  1,        own,  0};
// A positive jump value gives no lift. On the ground 3 becomes 3.8 after gravity, the landing test
// catches it in the same step and `vsp` returns to 0, so the mummy just walks off a ledge it
// accepts.
inline constexpr WalkerValues mummy           {2,     3,  0.15,  3, 1020, 0.1,  k_look, k_rest, "spr_mummy_idle",            "spr_mummy_walk",            "spr_mummy_idle",            "spr_mummy_dead",            1,        own,  0};
inline constexpr WalkerValues skeleton        {3,     3,  0.15,  6, 1020, 0.1,  k_look, k_rest, "spr_skeleton_idle",         "spr_skeleton_walk",         "spr_skeleton_idle",         "spr_skeleton_dead",         1,        own,  0};
inline constexpr WalkerValues skeleton2       {4,     3,  0.15, 10, 1020, 0.1,  k_look, k_rest, "spr_skeleton2_idle",        "spr_skeleton2_walk",        "spr_skeleton2_idle",        "spr_skeleton2_dead",        1,        own,  0};
// From rest, 3.5 at 0.15 a step takes 24 steps, the last one clamped. Reversing brakes at 0.3 a
// step, because the new heading and the slowdown rule each add 0.15 until the sign changes.
inline constexpr WalkerValues warrior         {3.5,   3,  0.15, 20, 1020, 0.25, k_look, k_rest, "spr_warrior_idle",          "spr_warrior_walk",          "spr_warrior_idle",          "spr_warrior_dead",          1,        own,  0};
inline constexpr WalkerValues warrior2        {5,     3,  0.15, 20, 1020, 0.4,  k_look, k_rest, "spr_warrior_idle",          "spr_warrior_walk",          "spr_warrior_idle",          "spr_warrior_dead",          1,        own,  0};
// Gravity is added before the move, so -15 rises 14.2, then 13.4, down to 0.6: about 133 px in 18
// steps. If a wall is still ahead once the slime falls, it turns around.
inline constexpr WalkerValues slime           {2,   -15,  0.15,  3,   32, 0.15, k_look, k_rest, "spr_slime",                 "spr_slime",                 "spr_slime",                 "spr_slime_dead",            1,        own,  0};
inline constexpr WalkerValues slime2          {2,   -15,  0.15,  6,   32, 0.15, k_look, k_rest, "spr_slime2",                "spr_slime2",                "spr_slime2",                "spr_slime2_dead",           1,        own,  0};
inline constexpr WalkerValues blue_snail      {2,   -15,  0.15,  2,   32, 0.15, k_look, k_rest, "spr_blue_snail_idle",       "spr_blue_snail_walk",       "spr_blue_snail_walk",       "spr_blue_snail_dead",       1,        own,  0};
// Here -2 lifts only 1.2 + 0.4 = 1.6 px.
inline constexpr WalkerValues shroom          {2,    -2,  0.15,  1,  320, 0.15, k_look, k_rest, "spr_shroom",                "spr_shroom",                "spr_shroom",                "spr_shroom_dead",           k_placed, none, 0};
inline constexpr WalkerValues shroom2         {2.5,  -5,  0.15,  3,  320, 0.15, k_look, k_rest, "spr_shroom2",               "spr_shroom2",               "spr_shroom2",               "spr_shroom2_dead",          k_placed, none, 0};
inline constexpr WalkerValues penguin         {3,   -15,  0.15,  3,   32, 0.15, k_look, k_rest, "spr_penguin_idle",          "spr_penguin_walk",          "spr_penguin_idle",          "spr_penguin_dead",          k_placed, none, 0};
inline constexpr WalkerValues rat             {5,     0,  0.15,  3,   32, 0.25, k_look, k_rest, "spr_rat_idle",              "spr_rat_walk",              "spr_rat_walk",              "spr_rat_dead",              k_placed, none, 0};
// With a top speed of 0 the clamp holds `motionspd` at 0, so the walker step neither moves it
// sideways nor mirrors it. A jump of -40 rises 980 px under 0.8 gravity, and no_ceiling keeps
// solids from cutting that short.
inline constexpr WalkerValues piranha         {0,   -40,  0.15,  3,   32, 0.15, k_look, k_rest, "spr_piranha",               "spr_piranha",               "spr_piranha",               "spr_piranha_dead",          0.5,      half, no_ceiling | lands_on_blocks | no_fall_death};
inline constexpr WalkerValues penguinpink     {2.5, -15,  0.15,  3,   32, 0.15, k_look, k_rest, "spr_penguinpink_idle",      "spr_penguinpink_walk",      "spr_penguinpink_idle",      "spr_penguinpink_dead",      k_placed, none, 0};
inline constexpr WalkerValues boar            {4.5, -10,  0.15,  5,   32, 0.2,  k_look, k_rest, "spr_boar_idle",             "spr_boar_walk",             "spr_boar_idle",             "spr_boar_dead",             k_placed, none, 0};
inline constexpr WalkerValues golem2          {4,   -15,  0.15,  3,   32, 0.15, k_look, k_rest, "spr_golem2_idle",           "spr_golem2_walk",           "spr_golem2_walk",           "spr_golem2_dead",           1,        own,  0};
inline constexpr WalkerValues triceratops     {4.5, -15,  0.15,  5,   32, 0.25, k_look, k_rest, "spr_boar_idle",             "spr_boar_walk",             "spr_boar_idle",             "spr_boar_dead",             k_placed, none, 0};
inline constexpr WalkerValues beetle          {3,    -5,  0.15, 20,  320, 0.15, k_look, k_rest, "spr_beetle_idle",           "spr_beetle_walk",           "spr_beetle_walk",           "spr_beetle_dead",           k_placed, none, 0};
// The walkers of the second roster
inline constexpr WalkerValues prehistoricman  {4,   -20,  0.15,  3, 1020, 0.25, k_look, k_rest, "spr_prehistoricman_idle",   "spr_prehistoricman_walk",   "spr_prehistoricman_jump",   "spr_prehistoricman_dead",   1,        own,  0};
// With dies_by_dead, running out of hit points sets `dead` too, so `hp` still counts. The corpse
// reuses the living art.
inline constexpr WalkerValues turtle          {1.5,  -5,  0.15,  3,   32, 0.15, k_look, k_rest, "spr_turtle",                "spr_turtle",                "spr_turtle",                "spr_turtle",                k_placed, none, dies_by_dead};
inline constexpr WalkerValues kong            {4,     0,  0.2,  15,   32, 0.25, k_look, k_rest, "spr_kong_idle",             "spr_kong_walk",             "spr_kong_walk",             "spr_kong_dead",             k_placed, none, 0};
inline constexpr WalkerValues yeti            {4,     1,  0.2,  15,   32, 0.25, k_look, k_rest, "spr_yeti_idle",             "spr_yeti_walk",             "spr_yeti_idle",             "spr_yeti_dead",             k_placed, none, 0};
// Facing changes only the sign of the horizontal scale, so 1.5 survives turning. `own` hands that
// size and facing to the corpse, which shows the standing art.
inline constexpr WalkerValues scorpion        {4.5,   1,  0.2,  25,   32, 0.4,  k_look, k_rest, "spr_scorpion",              "spr_scorpion_walk",         "spr_scorpion",              "spr_scorpion",              1.5,      own,  0};
// A hop of -20 rises 240 px.
inline constexpr WalkerValues t_rex           {4.5, -20,  0.15,  3,  320, 0.25, k_look, k_rest, "spr_t_rex_idle",            "spr_t_rex_walk",            "spr_t_rex_idle",            "spr_t_rex_dead",            k_placed, none, 0};
// The flyers: they show their kind's own art; only the corpse's is named
inline constexpr WalkerValues bee             {2,    -5,  0.15,  2,   32, 0.2,  k_look, 2000,   nullptr,                     nullptr,                     nullptr,                     "spr_bee_dead",              k_placed, own,  flyer};
// The null names are never looked up, because walker_create returns early for a flyer; dropping
// the flyer bit would pass them to rt::sprite. The scan and anim columns have no effect here
// either, since the step uses its own flyer constants.
inline constexpr WalkerValues vulture         {4,    -5,  0.15,  2,   32, 0.2,  k_look, k_rest, nullptr,                     nullptr,                     nullptr,                     "spr_vulture_dead",          1,        own,  flyer};
inline constexpr WalkerValues pterosautio     {5.5,  -5,  0.15,  2,   32, 0.2,  k_look, k_rest, nullptr,                     nullptr,                     nullptr,                     "spr_pterosautio_dead",      1,        own,  flyer};
inline constexpr WalkerValues bat2            {5.5,  -5,  0.15, 10,   32, 0.2,  k_look, k_rest, nullptr,                     nullptr,                     nullptr,                     "spr_bat2_dead",             1,        own,  flyer};
// The walker step never reverses a flyer without turns_at_ledges, so it keeps the left heading set
// at creation.
inline constexpr WalkerValues bat             {4.5,  -5,  0.15, 10,   32, 0.2,  k_look, k_rest, nullptr,                     nullptr,                     nullptr,                     "spr_bat_dead",              1,        own,  flyer};
// The plant's idle state: it stands, falls and lands, but does not walk
inline constexpr WalkerValues plant_idle      {0,     0,  0.2,   5,   32, 0.25, k_look, k_rest, "spr_plant",                 "spr_plant",                 "spr_plant",                 "spr_plant_corpse",          k_placed, none, 0};
// clang-format on

}  // namespace walker_table
