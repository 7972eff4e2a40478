/*
 * Shows one hat, or for row 0 the hero's head with a hair layer, and lets a press put it on the
 * shop's hero preview. Alarm 0 sets the sprite once the row is known to be valid. Drawing
 * refreshes vis, and a later press clicks only if the last draw showed the icon.
 */
#include "shop/Hat.h"

#include <array>
#include <string_view>

#include "shell/hero_looks.h"
#include "shell/question.h"
#include "shell/sounds.h"
#include "shop/PlayerShop.h"
#include "shop/shop_list.h"

namespace {
constexpr double k_move_x = 10, k_move_y = 20;  // from the placed position
constexpr double k_scale = 1.5;
constexpr int k_click_priority = 1;

// Row 0 shows the chosen hero's head with his hair over it (hero 2 has none).
constexpr std::array<std::string_view, k_hero_count> k_heads{"sprBrixoHeadIdle", "sprHero2HeadIdle",
                                                             "sprHero3HeadIdle", "sprHero4HeadIdle"};
constexpr std::array<std::string_view, k_hero_count> k_hair{"sprHairIdle", "", "sprHair3Idle", "sprHair4Idle"};
// Rows 1-5: the hats themselves.
constexpr std::array<std::string_view, k_hat_count> k_hats{"", "sprHatIdle", "sprSantaHeadIdle", "sprNinjaHeadIdle",
                                                           "sprAlienHeadIdle", "sprSamuraiHeadIdle"};

bool is_row(int row) { return row >= 0 && row < k_hat_count; }

// Row 0 with hero 4 reads k_heads[3], since heroes count from 1; row 3 reads k_hats[3] for every
// hero. The row must have passed is_row.
std::string_view icon(int row, int hero) { return row == 0 ? k_heads[static_cast<size_t>(hero - 1)] : k_hats[row]; }
std::string_view layer_over(int row, int hero) { return row == 0 ? k_hair[static_cast<size_t>(hero - 1)] : ""; }
}  // namespace

void Hat::on_create() { start(k_move_x, k_move_y, k_scale, 0); }

void Hat::on_alarm(int n) {
    if (n == 0) take_row(hat, is_row(hat) ? rt::sprite(icon(hat, shop_hero())) : -1);
}

void Hat::on_left_press() {
    if (rt::exists<question>() || shop_blocked()) return;
    if (shop_list() == ShopList::hats && is_row(hat)) {
        // The suit argument is 0 because only the head layer is taken from the result; the
        // preview's suit layers stay as they are.
        const int tried = hero_layers(shop_hero(), hat, 0).costumeheadidle;
        rt::each<PlayerShop>([tried](PlayerShop& preview) { preview.costumeheadidle = tried; });
    }
    if (vis) play_sound("sfx_click", k_click_priority);
}

void Hat::on_draw() {
    vis = shop_list() == ShopList::hats && is_row(hat);
    if (!vis) return;
    const int hero = shop_hero();
    draw_self();
    // An empty name means there is no second layer, so the sprite lookup is skipped.
    if (const std::string_view over = layer_over(hat, hero); !over.empty())
        rt::draw().sprite(rt::sprite(over), image_index, x, y, image_xscale, image_yscale, 0, rt::c_white,
                          image_alpha);
    // Row 0 follows a change of hero from the next frame.
    if (hat == 0) sprite_index = rt::sprite(icon(hat, hero));
}
