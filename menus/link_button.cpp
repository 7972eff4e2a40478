/*
 * Filters presses and releases while a question is open; a counted release runs Button's handling
 * first, then the child's act().
 */
#include "menus/link_button.h"

#include "shell/question.h"
#include "shell/transition.h"

void link_button::on_left_press() {
    if (rt::exists<question>() && !presses_under_dialog()) return;
    Button::on_left_press();
}

void link_button::on_left_release() {
    if (rt::exists<question>() || !pressed) return;
    Button::on_left_release();
    act();
}

void link_button::go_to(int rm) const { start_transition(rm, x, y); }
