// The mole enemy: one mole passing through four states, each one animation
// long. It surfaces at a random spot near where it last was, looks around,
// throws a rock at the hero and digs in again. A state's switch moves every
// mole in that state on at once, so moles that start together stay in step.
// A mole marked by the goal (`death`) finishes its state, digs in once more
// and vanishes: no corpse, no score.
// Room data: the built-ins (place a mole_appear).
#pragma once

#include "core/mole.h"

class mole_appear final : public mole {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

class mole_idle final : public mole {
public:
    void on_create() override;
    void on_animation_end() override;
};

// Throws one rock at frame 5, facing the hero; without a hero it digs in at once.
class mole_attack final : public mole {
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

class mole_dig final : public mole {
public:
    void on_create() override;
    void on_animation_end() override;
};
