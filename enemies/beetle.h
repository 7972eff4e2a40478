// beetle: a walker that turns into its attack form 10 steps after it last
// touched the hero, and walks on afresh (its create re-run) when the attack
// has played. It dies only while it is a beetle.
// Room data: the built-ins.
#pragma once

#include "enemies/attack_form.h"
#include "enemies/walker_table.h"

class beetle final : public walker {
public:
    static constexpr int k_attack_alarm = 0;
    static constexpr int k_attack_delay = 10;  // steps after the last contact

    beetle() : walker(walker_table::beetle) {}
    static void collisions(rt::Collisions& c);
    void on_player(player& hero);
    void on_alarm(int n) override;
};

class beetle_attack final : public attack_form<beetle> {
public:
    beetle_attack() : attack_form(0.7) {}
};
