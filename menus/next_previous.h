// next_previous: the world menus' arrows to the previous and the next world's
// menu; the six menus form a ring. The arrow placed at x 192 leads back
// (frame 1), any other forward (frame 0). It rests at 1.5 and presses to 1.3;
// a right click spins it once and cancels a left press in progress. Under a
// dialog it takes no clicks.
#pragma once

#include "shell/Button.h"

class next_previous final : public Button {
public:
    void on_create() override;
    void on_room_start() override;
    void on_mouse_leave() override;
    void on_left_press() override;
    void on_left_release() override;
    void on_right_press() override;
    void on_draw() override;

    // True for the arrow to the previous world.
    bool previous() const;
};
