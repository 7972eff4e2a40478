#include "shop/PlayerShop.h"

#include <array>
#include <string_view>

#include "shell/save_file.h"
#include "shell/two_tone_text.h"

namespace {
constexpr double k_move_x = 141, k_move_y = 256;  // from the placed position
constexpr double k_image_speed = 0.15;
// The layers are drawn from 128 x 256 px above and left of the position at the
// preview's scale; the layer art is 128 px, so it draws at twice that scale.
constexpr double k_art_scale = 2;
constexpr double k_layer_ox = 64, k_layer_oy = 128;
constexpr double k_name_dx = -60, k_name_dy = -278;
constexpr double k_shadow_dx = 2, k_shadow_dy = -2;
constexpr uint32_t k_name_shadow = 4210752;

constexpr std::array<std::string_view, k_hero_count> k_names{"Brixo", "Rundo", "Mirabo", "Tilu"};
}  // namespace

int PlayerShop::hero() const { return checked_index(player, 1, 1, k_hero_count); }

int shop_hero() {
    const PlayerShop* preview = rt::first<PlayerShop>();
    return preview ? preview->hero() : 1;
}

void PlayerShop::on_create() {
    x += k_move_x;
    y += k_move_y;
    image_speed = k_image_speed;
    {
        SaveFile save;
        player = read_player(save);
        head_costume = read_hat(save);
        costume = read_suit(save);
    }
    choose_layers();
}

void PlayerShop::on_user(int n) {
    if (n != k_reload_event) return;
    {
        SaveFile save;
        head_costume = read_hat(save);
        costume = read_suit(save);
    }
    choose_layers();
}

void PlayerShop::choose_layers() { look_up_layers(*this, hero(), head_costume, costume); }

void PlayerShop::on_draw() {
    rt::Draw& d = rt::draw();
    const rt::DrawState saved = d.state();
    d.set_font(rt::font("font_cookies"));
    d.set_halign(rt::HAlign::centre);
    d.set_valign(rt::VAlign::middle);
    draw_two_tone_text(x + k_name_dx, y + k_name_dy, k_names[static_cast<size_t>(hero() - 1)], rt::c_white,
                       k_name_shadow, k_shadow_dx, k_shadow_dy);
    d.set_state(saved);

    // Body, suit body, head, hat, arm, suit arm.
    if (sprite_index != rt::sprite("sprBrixoIdle")) return;
    draw_hero_pose(*this, HeroPose::idle, image_index, x, y, image_xscale * k_art_scale, image_yscale * k_art_scale,
                   1, k_layer_ox, k_layer_oy);
}
