// How a walker and its attack form turn into one another. The switch keeps the
// instance and every field of enemy_body (both are `npc`s); the walker's
// create runs again on the way back, so `hp`, `death` and the heading start
// afresh, and so does its scale where its row sets one.
#pragma once

#include "core/player.h"
#include "enemies/walker.h"

// A walker that turns into its attack form on touching the hero.
template <class Form> class striker : public walker {
public:
    using walker::walker;
    static void collisions(rt::Collisions& c) { c.add(&striker::on_player); }
    void on_player(player&) { change_to<Form>(); }
};

// An attack form: plays its art once where the walker stood (no step, no
// gravity), then turns back into the walker. As an `npc` it hurts the hero.
template <class Walker> class attack_form : public npc {
public:
    explicit attack_form(double speed) : m_speed(speed) {}
    void on_create() override {
        image_speed = m_speed;
        image_index = 0;
    }
    void on_animation_end() override { change_to<Walker>(); }

private:
    double m_speed;
};
