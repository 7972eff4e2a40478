// The walking and flying enemies that are nothing but their row of
// walker_table.h: each patrols by the walker step and dies into a corpse.
// Kinds with rules of their own (beetle, turtle, bee, piranha, the kinds with
// an attack form) have files of their own.
// Room data: the built-ins.
#pragma once

#include "enemies/walker.h"
#include "enemies/walker_table.h"

// clang-format off
class snail           final : public walker { public: snail() : walker(walker_table::snail) {} };
class prehistoricman2 final : public walker { public: prehistoricman2() : walker(walker_table::prehistoricman2) {} };
class mummy           final : public walker { public: mummy() : walker(walker_table::mummy) {} };
class skeleton        final : public walker { public: skeleton() : walker(walker_table::skeleton) {} };
class skeleton2       final : public walker { public: skeleton2() : walker(walker_table::skeleton2) {} };
class warrior         final : public walker { public: warrior() : walker(walker_table::warrior) {} };
class warrior2        final : public walker { public: warrior2() : walker(walker_table::warrior2) {} };
class slime           final : public walker { public: slime() : walker(walker_table::slime) {} };
class slime2          final : public walker { public: slime2() : walker(walker_table::slime2) {} };
class blue_snail      final : public walker { public: blue_snail() : walker(walker_table::blue_snail) {} };
class shroom          final : public walker { public: shroom() : walker(walker_table::shroom) {} };
class shroom2         final : public walker { public: shroom2() : walker(walker_table::shroom2) {} };
class penguin         final : public walker { public: penguin() : walker(walker_table::penguin) {} };
class rat             final : public walker { public: rat() : walker(walker_table::rat) {} };
class penguinpink     final : public walker { public: penguinpink() : walker(walker_table::penguinpink) {} };
class boar            final : public walker { public: boar() : walker(walker_table::boar) {} };
class golem2          final : public walker { public: golem2() : walker(walker_table::golem2) {} };
class triceratops     final : public walker { public: triceratops() : walker(walker_table::triceratops) {} };
class prehistoricman  final : public walker { public: prehistoricman() : walker(walker_table::prehistoricman) {} };
// flyers
class vulture         final : public walker { public: vulture() : walker(walker_table::vulture) {} };
class pterosautio     final : public walker { public: pterosautio() : walker(walker_table::pterosautio) {} };
class bat2            final : public walker { public: bat2() : walker(walker_table::bat2) {} };
class bat             final : public walker { public: bat() : walker(walker_table::bat) {} };
// clang-format on
