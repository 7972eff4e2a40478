// PlayerMenu: the decorative hero figure of the title and the main menu. It
// picks a random hero, hat and suit at its creation; room data may fix them
// afterwards (the title shows hero 1 with the classic hat). It draws its six
// idle layers while its own sprite is sprBrixoIdle.
// Room properties: "player" (1..4), "head_costume" (0..5), "costume" (0..4).
#pragma once

#include "shell/hero_looks.h"
#include "runtime/runtime.h"

class PlayerMenu final : public rt::Instance, public HeroLayers {
public:
    int player = 1;        // hero 1..4
    int head_costume = 0;  // hat 0..5: basic, classic, santa, ninja, alien, samurai
    int costume = 0;       // suit 0..4: none, santa, ninja, alien, samurai
    static void fields(rt::Fields& f);

    void on_create() override;
    void on_draw() override;

    // Wear this outfit (fields and layer sprites together).
    void set_outfit(int hero, int hat, int suit);
    void set_player(int hero) { set_outfit(hero, head_costume, costume); }
    void set_head_costume(int hat) { set_outfit(player, hat, costume); }
    void set_costume(int suit) { set_outfit(player, head_costume, suit); }
};
