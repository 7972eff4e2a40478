#include "shop/ShopButton.h"

#include <string>

#include "shell/localization.h"
#include "shell/question.h"
#include "shop/ShopChange.h"
#include "shop/shop_list.h"

namespace {
// The bar's sprite stands this far right of its x; its dividing line is in the middle of it.
constexpr double k_bar_offset = 630;
constexpr double k_left_caption_x = 757, k_right_caption_x = 1005, k_caption_y = 80;
constexpr uint32_t k_caption_colour = 0xE1E1E1;  // red, green, blue 225
constexpr int k_first_caption = 40;              // 40, 41 on the costumes page; 42, 43 on the skills page
constexpr std::size_t k_big_caption_fit = 7;     // longer captions take the smaller font

// The page as the toggle's copy holds it; 0 without a toggle.
int page_on_show() {
    const ShopChange* toggle = rt::first<ShopChange>();
    return toggle && rt::eq(toggle->shop, 1) ? 1 : 0;
}

void draw_caption(double x, const std::string& caption) {
    rt::Draw& d = rt::draw();
    d.set_font(rt::font(text_length(caption) > k_big_caption_fit ? "font_cookies" : "font_cookies_big"));
    d.text(x, k_caption_y, caption);
}
}  // namespace

void ShopButton::on_create() {
    read_shop_stage();
    image_index = 0;  // the shop always opens on the left tab
    image_speed = 0;
}

void ShopButton::on_left_press() {
    if (rt::exists<question>() || shop_blocked()) return;
    const double line = x + k_bar_offset + rt::sprites().width(sprite_index) / 2.0;
    const double pointer = rt::input().mouse_room_x();
    const bool right_tab = rt::eq(image_index, 1);
    if (!right_tab && pointer > line) image_index = 1;
    else if (right_tab && pointer < line) image_index = 0;
    reset_list();  // also a press on the tab already on show
}

void ShopButton::on_draw_end() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    d.set_colour(k_caption_colour);
    d.set_alpha(1);
    const int first = k_first_caption + 2 * page_on_show();
    draw_caption(k_left_caption_x, localized_text(first));
    draw_caption(k_right_caption_x, localized_text(first + 1));
    d.set_state(saved);
}
