// Classic: starts or resumes a classic run, and is the main menu's keyboard
// and gamepad navigator over a grid of three columns by three rows:
//
//   Settings, Achievements | Classic | Facebook
//   Leaderboards           | Levels  | Twitter
//   MoreGames              | Shop    | (none)
//
// While the first shop visit is still ahead (stage 0) the focus stays on Shop.
#pragma once

#include <optional>

#include "menus/main_menu_button.h"

class Classic final : public main_menu_button {
public:
    double classic = 0;     // "classic" as read at creation: 1 while a run is under way
    double last_world = 1;  // "last world" as read at creation: the world menu when no run is under way
    int h = 1;              // focused column 0..2
    int v = 0;              // focused row 0..2
    static void fields(rt::Fields& f);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

protected:
    void act() override;

private:
    void move_focus();
};

// Where a Classic click leads on these save values ("classic", "last world", "classic level");
// a world or level that is none reads as world 1 or level 1.
std::optional<int> classic_click_room(double classic, double last_world, double classic_level);
