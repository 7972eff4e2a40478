// service_button: what the game-service and social buttons of the main menu
// share. While external links are off (always, as the game is built) each
// one removes itself at its creation, and the rest of its creation still
// runs: Leaderboards and Achievements post to the game service every time
// the main menu is entered.
#pragma once

#include "menus/main_menu_button.h"

class service_button : public main_menu_button {
public:
    void on_create() override;

protected:
    // True for the buttons that sign the player in on iOS before anything else.
    virtual bool signs_in_first() const { return false; }
    // What the creation posts to the game service, after the removal.
    virtual void post_at_creation() {}
};

// Sign the player in to the game service unless he is.
void sign_in_to_game_service();
