#include "menus/PlayerMenu.h"

namespace {
constexpr double k_drop = 256;          // placed at the figure's top; stands 256 px lower
constexpr double k_right_shift = 151;   // facing right it stands further right
constexpr double k_image_speed = 0.15;
// The menus are laid out for a figure 256 px tall standing on its position;
// the layer art is 128 px, so the layers draw at twice their size.
constexpr double k_figure_scale = 2;
constexpr int k_classic_hat = 1;        // hero 1's own hat
constexpr int k_alien_hat = 4;
constexpr int k_alien_suit = 3;
}  // namespace

void PlayerMenu::fields(rt::Fields& f) {
    f.add("player", &PlayerMenu::set_player);
    f.add("head_costume", &PlayerMenu::set_head_costume);
    f.add("costume", &PlayerMenu::set_costume);
}

void PlayerMenu::on_create() {
    y += k_drop;
    rt::randomize();
    image_speed = k_image_speed;
    image_xscale = rt::irandom(1) == 0 ? 1 : -1;
    if (image_xscale > 0) x += k_right_shift;

    int hero = 1 + static_cast<int>(rt::irandom(3));
    int hat = static_cast<int>(rt::irandom(5));
    while (hero != 1 && hat == k_classic_hat) hat = static_cast<int>(rt::irandom(5));
    int suit = static_cast<int>(rt::irandom(4));
    if (rt::irandom(15) == 0) {
        hat = k_alien_hat;
        suit = 1 + static_cast<int>(rt::irandom(3));
    }
    // Hats that come with their own suit.
    if (hat == 1) suit = 0;
    else if (hat == 2) suit = 1;
    else if (hat == 3) suit = 2;
    else if (hat == 5) suit = 4;
    if (rt::irandom(28) == 0) suit = k_alien_suit;
    if (suit == k_alien_suit) hat = k_alien_hat;
    set_outfit(hero, hat, suit);
}

void PlayerMenu::set_outfit(int hero, int hat, int suit) {
    player = hero;
    head_costume = hat;
    costume = suit;
    look_up_layers(*this, hero, hat, suit);
}

void PlayerMenu::on_draw() {
    if (sprite_index != rt::sprite("sprBrixoIdle")) return;
    // Body, suit body, head, hat, arm, suit arm, unturned, untinted and opaque.
    draw_hero_pose(*this, HeroPose::idle, image_index, x, y, image_xscale * k_figure_scale, k_figure_scale);
}
