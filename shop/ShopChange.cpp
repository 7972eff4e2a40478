/*
 * Flips the shop between its two pages and carries the tutorial's first step. The frame number is
 * the page, and a release after an accepted press swaps it, rests the list and moves each ShopBase
 * to the first row. The release then ends in tutorial_step(), which advances the saved stage and
 * sets the alarm that opens the notice. Drawing is split between two passes: spotlit() decides
 * whether the plain button is drawn in on_draw or the lit one in on_draw_end, never both.
 */
#include "shop/ShopChange.h"

#include <string>

#include "menus/button_label.h"
#include "shell/approach.h"
#include "shell/localization.h"
#include "shell/question.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"
#include "shell/transition.h"
#include "shop/ShopBase.h"
#include "shop/shop_list.h"

namespace {
constexpr int k_first_caption = 57;  // 57 "Skills" on the costumes page, 58 "Costumes" on the skills page
// Up to 7 characters take the biggest font, 8 or 9 the big one, 10 or more the small one: "Skills"
// (6) is biggest, "Costumes" (8) is big.
constexpr std::size_t k_biggest_fit = 7, k_big_fit = 9;
constexpr LabelOffsets k_label{-42, -2, -40, 0};
constexpr LabelOffsets k_spotlit_label{-32, 8, -30, 10};
constexpr const char* k_spotlit_font = "font_cookies_big";

constexpr double k_cover_max = 0.75;
constexpr double k_cover_step = 0.025;  // 30 steps to the full cover
constexpr int k_notice_alarm = 0;
constexpr int k_notice_delay = 10;
constexpr int k_notice_title = 125;     // "Shop Tutorial"
constexpr int k_notice_first_line = 132;
constexpr int k_left_list_h = 4, k_right_list_h = 5;
constexpr int k_stage_shown = 1, k_stage_opened = 2;

std::string caption_of(double page) { return localized_text(k_first_caption + (rt::eq(page, 1) ? 1 : 0)); }

const char* caption_font(const std::string& caption) {
    const std::size_t n = text_length(caption);
    return n > k_big_fit ? "font_cookies" : n > k_biggest_fit ? "font_cookies_big" : "font_cookies_biggest";
}
}  // namespace

void ShopChange::on_create() {
    Button::on_create();
    image_index = 0;  // the shop always opens on the costumes page
    image_speed = 0;
    shop = 0;
    read_shop_stage();
    alpha = 0;
    // Must follow read_shop_stage(), since the stage decides whether the cover rises; alpha starts
    // at 0, so it fades in.
    ac = shop_tutorial == k_stage_shown;
}

bool ShopChange::spotlit() const { return shop_tutorial == k_stage_shown && !rt::exists<question>(); }

void ShopChange::on_step() {
    if (rt::exists<question>()) return;
    // A dialog freezes the fade where it stands, as the early return skips this line.
    alpha = approach(alpha, ac ? k_cover_max : 0, k_cover_step);
}

void ShopChange::on_left_press() {
    if (!rt::exists<question>()) Button::on_left_press();
}

// Never blocked by the tutorial: it is the tutorial's way on.
void ShopChange::on_left_release() {
    if (rt::exists<question>() || !pressed) return;
    Button::on_left_release();
    // One chained assignment keeps the copy and the frame equal: frame 1 gives 0, any other gives
    // 1.
    shop = image_index = rt::eq(image_index, 1) ? 0 : 1;
    reset_list();
    const int h = shop_tab() == 0 ? k_left_list_h : k_right_list_h;
    rt::each<ShopBase>([h](ShopBase& base) {
        base.h = h;
        base.v = 0;
    });
    tutorial_step();
}

// The file, not the copy: a second use before the notice opens finds stage 2 and repeats nothing.
void ShopChange::tutorial_step() {
    SaveFile save;
    if (!rt::eq(save.read(save_key::shop_tutorial, 0), k_stage_shown)) return;
    save.write(save_key::shop_tutorial, k_stage_opened);
    set_shop_stage_copies(k_stage_opened);
    ac = false;
    alarm[k_notice_alarm] = k_notice_delay;
}

void ShopChange::on_alarm(int n) {
    if (n != k_notice_alarm) return;
    // Shows title 125 over texts 132, 133 and 134.
    open_notice(localized_text(k_notice_title), localized_text(k_notice_first_line),
                localized_text(k_notice_first_line + 1), localized_text(k_notice_first_line + 2));
}

void ShopChange::on_draw() {
    if (spotlit()) return;  // drawn over the cover instead
    Button::on_draw();
    const std::string caption = caption_of(image_index);
    draw_button_label(*this, caption, caption_font(caption), k_label);
}

void ShopChange::on_draw_end() {
    if (!spotlit()) return;
    // The cover goes first, so that the lit button and its caption lie on top of it.
    draw_black_cover(0, 0, rt::room_width(), rt::room_height(), alpha);
    draw_button_picture(*this, selected);
    draw_button_label(*this, caption_of(image_index), k_spotlit_font, k_spotlit_label);
}
