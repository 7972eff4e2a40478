/*
 * Runs the main menu's shop button and the darkening cover of a first visit. Creation reads the
 * saved stage and sets ac, each step moves alpha toward the target ac picks, and the draw-end pass
 * paints the cover at that opacity. A release starts the transition, records the visit and lets
 * the cover clear. An open question halts the fade, the input and the draw-end pass.
 */
#include "menus/Shop.h"

#include "menus/button_label.h"
#include "shell/approach.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/rooms.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"

namespace {
constexpr int k_label_text = 56;
constexpr LabelOffsets k_label{-3, 7, 0, 10};
constexpr LabelOffsets k_label_end{63, 7, 66, 10};  // the draw-end copy's, centred on the face
constexpr double k_cover_max = 0.75;
constexpr double k_cover_step = 0.025;              // 30 steps to the full cover
constexpr const char* k_label_font = "font_cookies_biggest";

bool first_visit(double stage) { return rt::eq(stage, 0); }
}  // namespace

void Shop::fields(rt::Fields& f) {
    f.add("shop_tutorial", &Shop::shop_tutorial);
    f.add("alpha", &Shop::alpha);
    f.add("ac", &Shop::ac);
}

void Shop::on_create() {
    Button::on_create();
    SaveFile save;
    shop_tutorial = save.read(save_key::shop_tutorial, 0);
    alpha = 0;
    ac = first_visit(shop_tutorial);
}

void Shop::on_step() {
    if (rt::exists<question>()) return;
    alpha = approach(alpha, ac ? k_cover_max : 0, k_cover_step);
}

void Shop::on_left_press() {
    if (!rt::exists<question>()) Button::on_left_press();
}

void Shop::on_left_release() {
    if (rt::exists<question>() || !pressed) return;
    Button::on_left_release();
    start_transition(room::rm_shop, x, y);
    {
        SaveFile save;
        // Only stage 0 moves to 1, so a later stage in the save is not set back.
        if (first_visit(save.read(save_key::shop_tutorial, 0))) save.write(save_key::shop_tutorial, 1);
    }
    ac = false;
}

void Shop::on_draw() {
    // On a first visit the draw-end pass draws the button; this pass steps in only while a
    // question suppresses that one.
    if (first_visit(shop_tutorial) && !rt::exists<question>()) return;
    Button::on_draw();
    draw_button_label(*this, localized_text(k_label_text), k_label_font, k_label);
}

void Shop::on_draw_end() {
    if (rt::exists<question>()) return;
    // The cover goes down first, or it would darken the button too.
    draw_black_cover(0, 0, rt::room_width(), rt::room_height(), alpha);
    Button::on_draw();
    draw_button_label(*this, localized_text(k_label_text), k_label_font, k_label_end);
}
