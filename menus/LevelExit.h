// LevelExit: the back button to the main menu. The gamepad's second face
// button does the same wherever it stands (also under a dialog box, whose
// Transition then waits, except where it navigates).
//
// On the settings screen it is also the screen's navigator, over a grid of two
// columns by two rows: the sound toggle and the back button above, the settings
// button and the shop button below; the language buttons have no cell. The
// focus starts on itself. While it navigates, a dialog box stills it entirely.
#pragma once

#include "menus/link_button.h"

class LevelExit final : public link_button {
public:
    int h = 1;  // focused column, 0..1
    int v = 0;  // focused row, 0..1

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;

protected:
    void act() override;

private:
    bool m_navigator = false;
    void navigate();
};
