// The hero's appearance: every figure of the hero (the level hero, the dying
// hero, the menu and shop figures, the dialog preview) is a stack of layer
// sprites picked from one table by hero 1-4, hat 0-5, suit 0-4 and pose.
// Layer fields hold the game's sprite numbers (1-97); 11 is the empty layer.
// Kinds that show a figure derive from HeroLayers as well as from their
// instance base, so the fields keep the names the game uses (`spritedead`).
#pragma once

#include <array>

inline constexpr int k_empty_layer = 11;
inline constexpr int k_hero_count = 4;
inline constexpr int k_hat_count = 6;
inline constexpr int k_suit_count = 5;

enum class HeroPose { idle, run, jump, dead };

struct HeroLayers {
    // Hero
    int spriteidle = k_empty_layer, spriterun = k_empty_layer, spritejump = k_empty_layer,
        spritedead = k_empty_layer;
    int spriteheadidle = k_empty_layer, spriteheadrun = k_empty_layer, spriteheadjump = k_empty_layer,
        spriteheaddead = k_empty_layer;
    int spritearmidle = k_empty_layer, spritearmrun = k_empty_layer;
    // Suit
    int costumeidle = k_empty_layer, costumerun = k_empty_layer, costumejump = k_empty_layer,
        costumedead = k_empty_layer;
    int costumearmidle = k_empty_layer, costumearmrun = k_empty_layer;
    // Hat (hat 0 is the hero's own hair)
    int costumeheadidle = k_empty_layer, costumeheadrun = k_empty_layer, costumeheadjump = k_empty_layer,
        costumeheaddead = k_empty_layer;
};

// Layer sprite numbers of one pose, bottom to top; unused slots hold the empty layer.
struct PoseLayers {
    std::array<int, 6> layers{};
    int count = 0;   // 6 for idle and run, 4 for jump and dead
};

// Fills every layer field for (hero, hat, suit). A hat or suit outside the table leaves
// its layers empty; a hero outside 1-4 shows hero 1.
void look_up_layers(HeroLayers& layers, int hero, int hat, int suit);
// The layers of (hero, hat, suit) as a value.
HeroLayers hero_layers(int hero, int hat, int suit);
// The layers of a pose in drawing order: body, suit body, head, hat, then (idle, run) arm, suit arm.
PoseLayers pose_layers(const HeroLayers& layers, HeroPose pose);
// The body sprite number that stands for a pose.
int pose_body(const HeroLayers& layers, HeroPose pose);

// Draws a pose with every layer at (x - ox * xscale, y - oy * yscale), scaled, white, at `alpha`,
// all at `frame`. The run pose's two arm layers stand 2 px further toward the facing side.
// The level hero uses the offset (64, 128), the dying hero (128, 256).
void draw_hero_pose(const HeroLayers& layers, HeroPose pose, double frame, double x, double y, double xscale,
                    double yscale, double alpha = 1, double ox = 64, double oy = 128);
