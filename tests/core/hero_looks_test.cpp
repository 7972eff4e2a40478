// The hero's appearance table and its layered drawing: which layers a look
// fills, the order and placement of a pose's layers, and the damaged blink.
#include <gtest/gtest.h>

#include <vector>

#include "shell/hero_looks.h"
#include "tests/core/hero_rig.h"

namespace {

using namespace hero_test;

// Shorthand for the number that an unfilled layer holds, so that the table rows below stay short
// enough to compare.
constexpr int E = k_empty_layer;

TEST(HeroLooks, TableFillsEveryLayerOfALook) {
    // The last three columns sample the hero's own body, head and arm. They must depend on the
    // hero alone: hero 1 gives 7, 10 and 1 in each of its rows, whatever the hat and suit, even
    // when these lie outside the table.
    const struct {
        int hero, hat, suit;
        std::array<int, 4> hat_layers;   // idle, run, jump, dead
        std::array<int, 6> suit_layers;  // idle, run, jump, dead, arm idle, arm run
        int body_idle, head_dead, arm_run;
    } cases[] = {
        {1, 0, 0, {63, 65, 64, 62}, {E, E, E, E, E, E}, 7, 10, 1},
        {2, 0, 0, {E, E, E, E}, {E, E, E, E, E, E}, 26, 22, 31},  // hero 2 has no hair
        {3, 0, 2, {73, 72, 71, 70}, {49, 44, 46, 51, 48, 43}, 12, 20, 15},
        {4, 0, 1, {66, 69, 67, 68}, {57, 54, 59, 61, 56, 53}, 40, 32, 36},
        {2, 1, 3, {95, 97, 96, 94}, {79, 76, 81, 83, 77, 75}, 26, 22, 31},
        {1, 2, 4, {55, 52, 58, 60}, {89, 86, 91, 93, 88, 85}, 7, 10, 1},
        {3, 3, 0, {47, 42, 45, 50}, {E, E, E, E, E, E}, 12, 20, 15},
        {4, 4, 0, {78, 74, 80, 82}, {E, E, E, E, E, E}, 40, 32, 36},
        {1, 5, 4, {87, 84, 90, 92}, {89, 86, 91, 93, 88, 85}, 7, 10, 1},
        {1, 6, 5, {E, E, E, E}, {E, E, E, E, E, E}, 7, 10, 1},      // outside the table: empty
        {1, -1, -1, {E, E, E, E}, {E, E, E, E, E, E}, 7, 10, 1},
    };
    for (const auto& c : cases) {
        const HeroLayers l = hero_layers(c.hero, c.hat, c.suit);
        // The order has to match the column order noted in the struct, because the arrays are
        // compared element by element.
        const std::array<int, 4> hat{l.costumeheadidle, l.costumeheadrun, l.costumeheadjump, l.costumeheaddead};
        const std::array<int, 6> suit{l.costumeidle, l.costumerun, l.costumejump,
                                      l.costumedead, l.costumearmidle, l.costumearmrun};
        EXPECT_EQ(hat, c.hat_layers) << c.hero << "/" << c.hat << "/" << c.suit;
        EXPECT_EQ(suit, c.suit_layers) << c.hero << "/" << c.hat << "/" << c.suit;
        EXPECT_EQ(l.spriteidle, c.body_idle);
        EXPECT_EQ(l.spriteheaddead, c.head_dead);
        EXPECT_EQ(l.spritearmrun, c.arm_run);
    }
}

TEST(HeroLooks, LookingUpAgainClearsTheLastLook) {
    // This look fills the hat and suit layers (87 and 89 for idle). The next one has neither, so a
    // lookup that wrote only the layers it found would leave those two numbers behind.
    HeroLayers l = hero_layers(1, 5, 4);
    look_up_layers(l, 2, 0, 0);
    EXPECT_EQ(l.costumeheadidle, E);
    EXPECT_EQ(l.costumeidle, E);
}

TEST(HeroLooks, PoseLayersInDrawingOrder) {
    // With hat 1 and suit 1 no slot is empty, so each row shows the full order. Idle reads body 7,
    // its suit 57, head 6, hat 95, arm 5 and the arm's suit 56: each costume layer directly
    // follows the part it covers.
    const HeroLayers l = hero_layers(1, 1, 1);
    const struct { HeroPose pose; std::vector<int> layers; } cases[] = {
        {HeroPose::idle, {7, 57, 6, 95, 5, 56}},
        {HeroPose::run, {8, 54, 2, 97, 1, 53}},
        {HeroPose::jump, {4, 59, 3, 96}},  // no arms in the air
        {HeroPose::dead, {9, 61, 10, 94}},
    };
    for (const auto& c : cases) {
        const PoseLayers p = pose_layers(l, c.pose);
        // Only the first count entries belong to the pose, so the rest of the array is left out of
        // the comparison.
        EXPECT_EQ(std::vector<int>(p.layers.begin(), p.layers.begin() + p.count), c.layers);
    }
}

// The sprite commands of one drawn pose: (sprite number, x, y, xscale).
struct Drawn { int number; double x, y, xscale; };
// Draws one pose directly, without a hero instance or a room frame, and returns its sprites in
// drawing order. The caller must keep a Level alive, because the sprite numbers come from the test
// art it adds.
std::vector<Drawn> drawn(const HeroLayers& l, HeroPose pose, double x, double y, double xs, double ys) {
    rt::Draw& d = rt::draw();
    d.begin_frame();
    d.set_offset(0, 0);
    draw_hero_pose(l, pose, 1, x, y, xs, ys);
    std::vector<Drawn> out;
    for (const rt::DrawCommand& c : d.commands()) {
        if (c.kind != rt::DrawCommand::Kind::sprite) continue;
        out.push_back({rt::sprites().def(c.sprite).number, c.x, c.y, c.xscale});
    }
    return out;
}

TEST(HeroLooks, LayersStandAboveAndLeftOfTheFeetAndMirrorFacingLeft) {
    Level l;
    const HeroLayers looks = hero_layers(1, 0, 2);
    // Placement is the feet minus the art's 64 px half width and 128 px height, times the scale:
    // 500 - 64 = 436 and 1000 - 128 = 872. Facing left gives 500 + 64 = 564, and at 0.8 it is 500
    // - 51.2 = 448.8. The running arm's 2 px shift mirrors too, from 438 to 562.
    const struct { const char* what; HeroPose pose; double xs, ys; std::vector<Drawn> expected; } cases[] = {
        {"run, facing right", HeroPose::run, 1, 1,
         {{8, 436, 872, 1}, {44, 436, 872, 1}, {2, 436, 872, 1}, {65, 436, 872, 1}, {1, 438, 872, 1},
          {43, 438, 872, 1}}},
        {"run, facing left: arms 2 px further left", HeroPose::run, -1, 1,
         {{8, 564, 872, -1}, {44, 564, 872, -1}, {2, 564, 872, -1}, {65, 564, 872, -1}, {1, 562, 872, -1},
          {43, 562, 872, -1}}},
        {"small, idle", HeroPose::idle, 0.8, 0.8,
         {{7, 448.8, 897.6, 0.8}, {49, 448.8, 897.6, 0.8}, {6, 448.8, 897.6, 0.8}, {63, 448.8, 897.6, 0.8},
          {5, 448.8, 897.6, 0.8}, {48, 448.8, 897.6, 0.8}}},
    };
    for (const auto& c : cases) {
        const std::vector<Drawn> got = drawn(looks, c.pose, 500, 1000, c.xs, c.ys);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].number, c.expected[i].number) << c.what << " layer " << i;
            // A tolerance is needed because products such as 64 * 0.8 are not exact in binary.
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-9) << c.what << " layer " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-9) << c.what << " layer " << i;
            EXPECT_DOUBLE_EQ(got[i].xscale, c.expected[i].xscale) << c.what;
        }
    }
}

TEST(HeroLooks, EmptyLayersDrawNothing) {
    Level l;
    EXPECT_EQ(drawn(hero_layers(2, 0, 0), HeroPose::jump, 500, 1000, 1, 1).size(), 2u);  // body and head
}

// Counts hero layers in the last frame the backend received, so a frame must have run first. Test
// art for ground and enemies has number -1 and falls outside 1 to 97.
int hero_sprites_drawn(Level& l) {
    int n = 0;
    for (const rt::DrawCommand& c : l.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::sprite && rt::sprites().def(c.sprite).number >= 1 &&
            rt::sprites().def(c.sprite).number <= 97)
            ++n;
    return n;
}

TEST(HeroLooks, ADamagedHeroShowsOnEveryOtherFrame) {
    Level l;
    // The ground keeps the hero in the idle pose. In the air the arm would be missing and the
    // count would be 3.
    l.ground();
    player* h = l.hero(400);
    l.frames(2);
    EXPECT_EQ(hero_sprites_drawn(l), 4) << "idle: body, head, hair, arm (no suit)";
    h->damaged = 1;
    // The alarm is set far beyond the four frames watched, so that the blink cannot end during the
    // test.
    h->alarm[player::k_blink_alarm] = 100;
    std::vector<int> shown;
    for (int f = 0; f < 4; ++f) {
        l.frames();
        shown.push_back(hero_sprites_drawn(l));
    }
    // Comparing the whole sequence fixes the phase as well as the rhythm: the first damaged frame
    // is a drawn one.
    EXPECT_EQ(shown, (std::vector<int>{4, 0, 4, 0}));
}

}  // namespace
