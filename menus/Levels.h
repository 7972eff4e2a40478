// Levels: the main menu's way to the level select.
#pragma once

#include "menus/main_menu_button.h"

class Levels final : public main_menu_button {
public:
    void on_create() override;
    void on_draw() override;

protected:
    void act() override;
};
