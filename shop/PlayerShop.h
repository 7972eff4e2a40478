// PlayerShop: the shop's hero preview: the chosen hero in the worn hat and
// suit, with his name. User event 0 reloads the worn items from the save
// file, which also ends a try-on. The portraits choose the hero (`player`);
// the row icons try items on by writing the three costume layers, which stay
// until the next reload.
#pragma once

#include "shell/hero_looks.h"
#include "shell/hero_preview.h"

class PlayerShop final : public hero_preview, public HeroLayers {
public:
    int head_costume = 0;  // worn hat 0..5 (k_no_look for a bad saved one)
    int costume = 0;       // worn suit 0..4 (k_no_look for a bad saved one)

    static constexpr int k_reload_event = 0;

    // The chosen hero, 1..4.
    int hero() const;

    void on_create() override;
    void on_user(int n) override;
    void on_draw() override;

private:
    void choose_layers();
};

// The chosen hero of the shop's preview; hero 1 without one.
int shop_hero();
