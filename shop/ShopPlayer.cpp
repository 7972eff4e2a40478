#include "shop/ShopPlayer.h"

#include "shell/button_face.h"
#include "shell/globals.h"
#include "shell/question.h"
#include "shell/sounds.h"
#include "shop/PlayerShop.h"

namespace {
constexpr uint32_t k_other_tint = 4210752;  // dark grey: not the chosen hero
constexpr int k_click_priority = 1;
constexpr double k_glow_alpha = 0.4;

// Where a glow marks the focus: the platforms whose players steer by focus
// alone, and wherever a gamepad is connected.
bool focus_glows() {
    const rt::OsKind os = rt::system().os_kind();
    return os == rt::OsKind::macos || os == rt::OsKind::tvos || global::gamepad;
}
}  // namespace

void shop_portrait::on_create() {
    selected = old_selected = true;
    read_shop_stage();
}

void shop_portrait::on_step() { image_blend = shop_hero() == m_hero ? rt::c_white : k_other_tint; }

void shop_portrait::on_left_press() {
    if (rt::exists<question>() || shop_blocked()) return;
    rt::each<PlayerShop>([this](PlayerShop& preview) {
        preview.player = m_hero;
        preview.event_user(PlayerShop::k_reload_event);
    });
    play_sound("sfx_click", k_click_priority);
}

void shop_portrait::on_draw() {
    if (focus_glows() && selected)
        draw_glow(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  k_glow_alpha * image_alpha);
    draw_self();
}
