// The plant enemy: one instance passing through four states. It idles facing
// the hero, bites when touched, and now and then sinks into the ground and
// comes back. Its states are not enemies of the `npc` family: they carry their
// own rules for the shot and the hero's touch.
// Room data: the built-ins (place a plant_idle).
#pragma once

#include "core/enemy_body.h"

class fireball;
class player;

// The fields the four states share (a state change keeps them all).
class plant : public enemy_body {
public:
    int change = 0;  // the hidden state's once-only flag
};

// Stands (by the walker step with values that never walk) facing the hero; a
// shot kills it; a touch makes it bite; after 180 steps it sinks in.
class plant_idle final : public plant {
public:
    static constexpr int k_hide_alarm = 0;

    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_player(player& hero);
    void on_fireball(fireball& shot);
};

// Sinks in, holds its last frame for 120 steps, then comes back.
class plant_hide final : public plant {
public:
    static constexpr int k_appear_alarm = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
};

// Rises again; a shot is absorbed (scored, the plant unharmed).
class plant_appear final : public plant {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_animation_end() override;
    void on_fireball(fireball& shot);
};

// One bite: it hurts the hero on contact; an invincible hero or a shot kills it.
class plant_attack final : public plant {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_player(player& hero);
    void on_fireball(fireball& shot);
};
