/*
 * Shows one suit as a body sprite with an arm drawn over it, and lets a press dress the shop's
 * hero preview in it. Alarm 0 sets the body sprite; each draw then works out vis, which the next
 * press reads to decide on the click sound. The hero is asked from shop_hero() each time, so row 0
 * follows the chosen hero while the other rows keep fixed art.
 */
#include "shop/Costume.h"

#include <array>
#include <string_view>

#include "shell/hero_looks.h"
#include "shell/question.h"
#include "shell/sounds.h"
#include "shop/PlayerShop.h"
#include "shop/shop_list.h"

namespace {
constexpr double k_move_x = 10, k_move_y = 60;  // from the placed position
constexpr double k_scale = 1.5;
constexpr int k_click_priority = 1;

// The suit's idle body with its arm drawn over it; row 0 is the chosen hero's own.
struct SuitIcon { std::string_view body, arm; };
constexpr std::array<SuitIcon, k_hero_count> k_heroes{{{"sprBrixoIdle", "sprBrixoArmIdle"},
                                                       {"sprHero2Idle", "sprHero2ArmIdle"},
                                                       {"sprHero3Idle", "sprHero3ArmIdle"},
                                                       {"sprHero4Idle", "sprHero4ArmIdle"}}};
constexpr std::array<SuitIcon, k_suit_count> k_suits{{{"", ""},
                                                      {"sprSantaIdle", "sprSantaArmIdle"},
                                                      {"sprNinjaIdle", "sprNinjaArmIdle"},
                                                      {"sprAlienIdle", "sprAlienArmIdle"},
                                                      {"sprSamuraiIdle", "sprSamuraiArmIdle"}}};

bool is_row(int row) { return row >= 0 && row < k_suit_count; }

// Heroes count from 1, so row 0 with hero 3 reads k_heroes[2], while row 2 reads k_suits[2] for
// every hero. Neither index is checked here: test the row with is_row first.
const SuitIcon& icon(int row, int hero) { return row == 0 ? k_heroes[static_cast<size_t>(hero - 1)] : k_suits[row]; }
}  // namespace

void Costume::on_create() { start(k_move_x, k_move_y, k_scale, 0); }

void Costume::on_alarm(int n) {
    if (n == 0) take_row(suit, is_row(suit) ? rt::sprite(icon(suit, shop_hero()).body) : -1);
}

void Costume::on_left_press() {
    if (rt::exists<question>() || shop_blocked()) return;
    if (shop_list() == ShopList::suits && is_row(suit)) {
        // Row 0 puts the hero's own body and arm over themselves: the plain hero.
        const HeroLayers looks = hero_layers(shop_hero(), 0, suit);
        const int body = suit == 0 ? looks.spriteidle : looks.costumeidle;
        const int arm = suit == 0 ? looks.spritearmidle : looks.costumearmidle;
        // Writes only the two suit layers, so a hat being tried on stays on the preview.
        rt::each<PlayerShop>([body, arm](PlayerShop& preview) {
            preview.costumeidle = body;
            preview.costumearmidle = arm;
        });
    }
    if (vis) play_sound("sfx_click", k_click_priority);
}

void Costume::on_draw() {
    vis = shop_list() == ShopList::suits && is_row(suit);
    if (!vis) return;
    const SuitIcon& shown = icon(suit, shop_hero());
    draw_self();
    // The arm shares the body's frame, position and scale, which keeps the two layers together as
    // the icon moves.
    rt::draw().sprite(rt::sprite(shown.arm), image_index, x, y, image_xscale, image_yscale, 0, rt::c_white,
                      image_alpha);
    // Row 0 follows a change of hero from the next frame.
    if (suit == 0) sprite_index = rt::sprite(shown.body);
}
