// Transition: every screen change the player asks for. It darkens the room to
// black and then enters room `rm` (a number of shell/rooms.h, or the current
// room to restart it). Several may run at once (each counts and draws on its
// own); the first past full black changes the room.
#pragma once

#include "runtime/runtime.h"

class Transition final : public rt::Instance {
public:
    int rm = 0;          // target room number; set by the creator right after creation
    double alpha = 0;
    double fade = 0.05;  // per end step; 0.1 at 30 steps a second

    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_end() override;
};

// Create a Transition at x, y and point every Transition at room `rm`.
Transition* start_transition(int rm, double x = 0, double y = 0);
// The fade step of Transition, fadein and fadeout at the current room speed.
double transition_fade_step();
// Set the target of every Transition (the last target written wins).
void set_transition_target(int rm);
// The covers' black rectangle at `alpha`; leaves the drawing alpha 1 and the colour white.
void draw_black_cover(double x1, double y1, double x2, double y2, double alpha);
