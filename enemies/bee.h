// bee: a flyer that, every 120 steps, turns with every other bee into its
// attack form, which drops a stinger and turns back when its art has played.
// The attack form dies only by `death`, leaving the bee's corpse.
// Room data: the built-ins.
#pragma once

#include "enemies/walker.h"
#include "enemies/walker_table.h"

class bee final : public walker {
public:
    static constexpr int k_attack_alarm = 0;
    static constexpr int k_attack_every = 120;

    bee() : walker(walker_table::bee) {}
    void on_create() override;
    void on_alarm(int n) override;
};

class bee_attack final : public npc {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};
