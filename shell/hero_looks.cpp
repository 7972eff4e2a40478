// The appearance table of the hero and the layered drawing every figure shares.
#include "shell/hero_looks.h"

#include "runtime/runtime.h"

namespace {

constexpr int k_run_arm_shift = 2;  // the run pose's arms stand 2 px toward the facing side

// The rows of k_heroes fill these fields by position, so changing the field order swaps sprites
// without a compile error. Arms exist for idle and run only; pose_layers puts the empty layer in
// their place for jump and dead.
struct HeroColumn {
    int idle, run, jump, dead;
    int headidle, headrun, headjump, headdead;
    int armidle, armrun;
};

// By hero number 1-4.
constexpr std::array<HeroColumn, k_hero_count> k_heroes{{
    {7, 8, 4, 9, 6, 2, 3, 10, 5, 1},
    {26, 29, 28, 23, 25, 30, 27, 22, 24, 31},
    {12, 17, 19, 21, 14, 16, 18, 20, 13, 15},
    {40, 38, 35, 33, 41, 37, 34, 32, 39, 36},
}};

// One shape for hair and hats alike, so set_hat can copy either into the same fields.
struct HatRow { int idle, run, jump, dead; };

// Hat 0: the hero's own hair, by hero number 1-4 (hero 2 has none).
constexpr std::array<HatRow, k_hero_count> k_hair{{
    {63, 65, 64, 62},
    {k_empty_layer, k_empty_layer, k_empty_layer, k_empty_layer},
    {73, 72, 71, 70},
    {66, 69, 67, 68},
}};

// Hats 1-5: classic, santa, ninja, alien, samurai.
constexpr std::array<HatRow, k_hat_count - 1> k_hats{{
    {95, 97, 96, 94},
    {55, 52, 58, 60},
    {47, 42, 45, 50},
    {78, 74, 80, 82},
    {87, 84, 90, 92},
}};

// A suit covers body and arms but not the head, so a full outfit needs a hat as well. The
// numbering differs between the two: santa is suit 1 but hat 2.
struct SuitRow { int idle, run, jump, dead, armidle, armrun; };

// Suits 1-4: santa, ninja, alien, samurai (suit 0 is none).
constexpr std::array<SuitRow, k_suit_count - 1> k_suits{{
    {57, 54, 59, 61, 56, 53},
    {49, 44, 46, 51, 48, 43},
    {79, 76, 81, 83, 77, 75},
    {89, 86, 91, 93, 88, 85},
}};

// Hair and hats share the costumehead fields, so wearing a hat replaces the hair and pose_layers
// needs no case for it.
void set_hat(HeroLayers& l, const HatRow& r) {
    l.costumeheadidle = r.idle;
    l.costumeheadrun = r.run;
    l.costumeheadjump = r.jump;
    l.costumeheaddead = r.dead;
}

}  // namespace

void look_up_layers(HeroLayers& l, int hero, int hat, int suit) {
    l = HeroLayers{};  // every suit and hat layer starts empty
    // The corrected number is used for both the body and the hair: hero 7 reads row 0 of each
    // table, never past its end.
    const int h = (hero >= 1 && hero <= k_hero_count) ? hero : 1;
    const HeroColumn& c = k_heroes[h - 1];
    l.spriteidle = c.idle;
    l.spriterun = c.run;
    l.spritejump = c.jump;
    l.spritedead = c.dead;
    l.spriteheadidle = c.headidle;
    l.spriteheadrun = c.headrun;
    l.spriteheadjump = c.headjump;
    l.spriteheaddead = c.headdead;
    l.spritearmidle = c.armidle;
    l.spritearmrun = c.armrun;

    // Hat 0 takes the hair of the corrected hero, while hat 3 reads k_hats[2], the ninja row. A
    // hat of -1 or 6 matches neither branch and keeps the empty layers set above.
    if (hat == 0) set_hat(l, k_hair[h - 1]);
    else if (hat >= 1 && hat < k_hat_count) set_hat(l, k_hats[hat - 1]);

    // Suit 0 skips this block and so keeps the empty layers; suit 2 reads k_suits[1], the ninja
    // row.
    if (suit >= 1 && suit < k_suit_count) {
        const SuitRow& s = k_suits[suit - 1];
        l.costumeidle = s.idle;
        l.costumerun = s.run;
        l.costumejump = s.jump;
        l.costumedead = s.dead;
        l.costumearmidle = s.armidle;
        l.costumearmrun = s.armrun;
    }
}

HeroLayers hero_layers(int hero, int hat, int suit) {
    HeroLayers l;
    look_up_layers(l, hero, hat, suit);
    return l;
}

// The slot order is a contract: pose_body takes slot 0 as the body, and draw_hero_pose takes slots
// 4 and 5 as the arms.
PoseLayers pose_layers(const HeroLayers& l, HeroPose pose) {
    switch (pose) {
    case HeroPose::idle:
        return {{l.spriteidle, l.costumeidle, l.spriteheadidle, l.costumeheadidle, l.spritearmidle,
                 l.costumearmidle}, 6};
    case HeroPose::run:
        return {{l.spriterun, l.costumerun, l.spriteheadrun, l.costumeheadrun, l.spritearmrun, l.costumearmrun},
                6};
    case HeroPose::jump:
        return {{l.spritejump, l.costumejump, l.spriteheadjump, l.costumeheadjump, k_empty_layer, k_empty_layer},
                4};
    case HeroPose::dead:
        return {{l.spritedead, l.costumedead, l.spriteheaddead, l.costumeheaddead, k_empty_layer, k_empty_layer},
                4};
    }
    // Reached only by a value outside the four poses; its count of 0 makes draw_hero_pose draw
    // nothing.
    return {};
}

int pose_body(const HeroLayers& l, HeroPose pose) { return pose_layers(l, pose).layers[0]; }

void draw_hero_pose(const HeroLayers& l, HeroPose pose, double frame, double x, double y, double xscale,
                    double yscale, double alpha, double ox, double oy) {
    const PoseLayers p = pose_layers(l, pose);
    rt::Sprites& sprites = rt::sprites();
    rt::Draw& draw = rt::draw();
    for (int i = 0; i < p.count; ++i) {
        if (p.layers[i] == k_empty_layer) continue;  // the empty layer shows nothing
        // Slots 4 and 5 are the arm and the suit's arm, which must shift together to stay aligned.
        const bool run_arm = pose == HeroPose::run && i >= 4;
        // The shift is scaled with the offset, so it follows the facing. With x 100, ox 64 and
        // xscale 1, the body lands at 36 and the arms at 38; with xscale -1 they land at 164 and
        // 162.
        const double lx = x - (run_arm ? ox - k_run_arm_shift : ox) * xscale;
        draw.sprite(sprites.index_of_number(p.layers[i]), frame, lx, y - oy * yscale, xscale, yscale, 0, 0xFFFFFF,
                    alpha);
    }
}
