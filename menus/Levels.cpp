/*
 * The button draws its picture first and the localized label over it, and a click starts a
 * transition from its own position.
 */
#include "menus/Levels.h"

#include "menus/button_label.h"
#include "shell/localization.h"
#include "shell/rooms.h"
#include "shell/transition.h"

namespace {
constexpr int k_label_text = 55;
constexpr LabelOffsets k_label{-43, 7, -40, 10};  // left of the picture on the button's right
}  // namespace

void Levels::on_create() {
    Button::on_create();
    image_speed = 0;
    // Creation calls Button's version directly, so the tutorial state is read here.
    read_shop_tutorial();
}

void Levels::on_draw() {
    Button::on_draw();
    draw_button_label(*this, localized_text(k_label_text), "font_cookies_biggest", k_label);
}

void Levels::act() { start_transition(room::level_select, x, y); }
