/*
 * Gates press and release with answers(); a counted release runs Button's handling before act().
 */
#include "menus/main_menu_button.h"

#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

bool main_menu_button::answers() const { return !rt::exists<question>() && rt::ne(shop_tutorial, 0); }

void main_menu_button::on_left_press() {
    if (answers()) Button::on_left_press();
}

void main_menu_button::on_left_release() {
    if (!answers() || !pressed) return;
    Button::on_left_release();
    act();
}

void main_menu_button::read_shop_tutorial() {
    SaveFile save;
    // The member starts at 0, so the button stays silent until this has read a nonzero stage.
    shop_tutorial = save.read(save_key::shop_tutorial, 0);
}
