// The hero's death: what the dying figure writes and changes, step by step
// (creation, one step, 150 steps), the figure's place, and the piranha clear-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control.h"
#include "core/npc_death.h"
#include "enemies/piranha.h"
#include "core/player_death.h"
#include "tests/core/hero_rig.h"

namespace {

using namespace hero_test;

// Passed as the default when a key is read, so a missing key compares equal to it. It must be a
// number no row stores or expects; -1 would not do, since "lives" can really become -1.
constexpr double k_unset = -99;

// Kills the hero at (400, ground) in `room` and returns the figure.
player_death* kill_hero(Level& l, int dir = 1) {
    // Two frames let the hero settle before the facing and the death flag are written. The next
    // frame swaps the hero for the figure, so the hero pointer must not be used after it. The
    // result is null if no figure was made, and callers check for that.
    l.ground();
    player* h = l.hero(400);
    l.frames(2);
    h->dir = dir;
    h->death = 1;
    l.frames();
    return rt::first<player_death>();
}

// The rows separate the stored "lives" from the running counter. The key is one less than the
// counter in each row, while the counter itself drops just in the classic rows: free play with 2
// lives stores 1 but still has 2 after 150 steps.
TEST(PlayerDeath, StateChangesAsTheFigureRuns) {
    const struct {
        const char* what;
        const char* room;
        int easy;                  // the controller's play mode
        double lives;              // the counter at the death
        double current_level;      // stored before the death (k_unset: none)
        double lives_key;          // "lives" after the creation
        // Two rows change this key: a missing one becomes 2 in hd_level2, and a 6 becomes 7 in
        // hd_level7. The others keep what was stored, such as the 12 in the same hd_level7.
        double current_after;      // "current level" after the creation (k_unset: none)
        double lives_at_150;       // the counter after 150 steps
        double hp_key, shoot_key;  // after 150 steps (k_unset: not written)
        // Written when a classic game runs out, which is when the counter goes from 0 to -1; the
        // classic row that still has a life left leaves both keys missing.
        double classic_key, classic_lost_key;
    } cases[] = {
        {"free play, no lives left", "hd_level2", 1, 0, k_unset, -1, 2, 0, k_unset, k_unset, k_unset, k_unset},
        {"classic, two lives", "hd_level2", 0, 2, 5, 1, 5, 1, 0, 0, k_unset, k_unset},
        {"classic, last life", "hd_level3", 0, 0, 8, -1, 8, -1, 0, 0, 0, 1},
        {"world level 7 reached another way", "hd_level7", 1, 2, 6, 1, 7, 2, k_unset, k_unset, k_unset, k_unset},
        {"world level 7 reached by play", "hd_level7", 1, 2, 12, 1, 12, 2, k_unset, k_unset, k_unset, k_unset},
        {"first level of world 2", "hd_level6", 1, 2, 3, 1, 3, 2, k_unset, k_unset, k_unset, k_unset},
        {"a tutorial", "hd_tutorial2", 1, 2, 1, 1, 1, 2, k_unset, k_unset, k_unset, k_unset},
        {"the last world", "hd_level26", 1, 1, 4, 0, 4, 1, k_unset, k_unset, k_unset, k_unset},
    };
    for (const auto& c : cases) {
        Level l(c.room, [&](SaveFile& s) {
            s.write("easy", c.easy);
            if (c.current_level != k_unset) s.write("current level", c.current_level);
        });
        rt::create<control>(0, 0);
        // Set after the controller is created, so the row's number stands whatever that creation
        // does to the counter.
        rt::lives() = c.lives;
        ASSERT_NE(kill_hero(l), nullptr) << c.what;
        {
            // The keys checked here are written in the frame that makes the figure. The save is
            // fetched again after the 150 steps for those that come later.
            SaveFile s = l.save();
            EXPECT_EQ(s.read("lives", k_unset), c.lives_key) << c.what;
            EXPECT_EQ(s.read("current level", k_unset), c.current_after) << c.what;
        }
        l.frames(150);
        SaveFile s = l.save();
        EXPECT_EQ(rt::lives(), c.lives_at_150) << c.what;
        EXPECT_EQ(s.read("hp", k_unset), c.hp_key) << c.what;
        EXPECT_EQ(s.read("shoot", k_unset), c.shoot_key) << c.what;
        EXPECT_EQ(s.read("classic", k_unset), c.classic_key) << c.what;
        EXPECT_EQ(s.read("classic lost", k_unset), c.classic_lost_key) << c.what;
    }
}

TEST(PlayerDeath, FigureStartsForwardAndDownAndStoresItsPlaceAStepLater) {
    // The figure lies 64 px ahead of the hero in the facing direction: x 464 when facing right and
    // 336 when facing left.
    const struct { int dir; double dx, xscale; } cases[] = {{1, 64, 1}, {0, -64, -1}};
    for (const auto& c : cases) {
        Level l;
        player_death* body = kill_hero(l, c.dir);
        // Written after the figure exists, so the 0 read below must come from the figure's next
        // step and cannot be left over from its creation.
        l.save().write("revive", 1);
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(rt::exists<player>());
        EXPECT_DOUBLE_EQ(body->x, 400 + c.dx);
        EXPECT_DOUBLE_EQ(body->image_xscale, c.xscale);
        EXPECT_EQ(body->sprite_index, rt::sprites().index_of_number(9)) << "hero 1's dead body";
        // Saved before the next frame because the stored height is the one from before that
        // frame's motion; comparing with body->y afterwards would fail.
        const double y_then = body->y;  // the alarm runs before this step's motion
        EXPECT_DOUBLE_EQ(y_then, k_ground + 64 - 18);
        l.frames();
        SaveFile s = l.save();
        EXPECT_EQ(s.read("deathxpos", k_unset), body->x);
        EXPECT_EQ(s.read("deathypos", k_unset), y_then);
        EXPECT_EQ(s.read("revive", k_unset), 0);
        EXPECT_LT(body->y, k_ground + 64) << "it rises";
    }
}

// The dead pose, bottom to top, 128 px left of and 256 px above the figure, both scaled.
TEST(PlayerDeath, FigureDrawsTheDeadLayersMirroredByItsFacing) {
    const struct { const char* what; int dir; int hp; double xs, ys; } cases[] = {
        {"facing right", 1, 1, 1, 1},
        {"facing left", 0, 1, -1, 1},
        {"small, facing left", 0, 0, -0.8, 0.8},
    };
    for (const auto& c : cases) {
        Level l("hd_level", [](SaveFile& s) { s.write("suit", 2); });  // ninja suit: a suit layer too
        l.ground();
        player* h = l.hero(400);
        l.frames(2);
        h->dir = c.dir;
        h->hp = c.hp;
        // The hero needs a frame with the new facing and hp before it dies, so that the figure is
        // made from a hero already drawn that way.
        l.frames();
        h->death = 1;
        l.frames(3);
        const player_death* body = rt::first<player_death>();
        ASSERT_NE(body, nullptr) << c.what;
        std::vector<int> numbers;
        for (const rt::DrawCommand& d : l.backend.last_frame()) {
            if (d.kind != rt::DrawCommand::Kind::sprite) continue;
            // Sprites are collected in the order they are drawn, so the list compared at the end
            // fixes the stacking as well as the choice of layers.
            numbers.push_back(rt::sprites().def(d.sprite).number);
            // The offset takes the sign and size of the scale: facing left puts the layers 128 px
            // right of the figure, and the small figure facing left puts them 102.4 px right and
            // 204.8 px up.
            EXPECT_NEAR(d.x, body->x - 128 * c.xs, 1e-9) << c.what;
            EXPECT_NEAR(d.y, body->y - 256 * c.ys, 1e-9) << c.what;
            EXPECT_DOUBLE_EQ(d.xscale, c.xs) << c.what;
            EXPECT_DOUBLE_EQ(d.yscale, c.ys) << c.what;
            EXPECT_DOUBLE_EQ(d.frame, 3) << c.what << ": the body's frame, a frame a step";
        }
        EXPECT_EQ(numbers, (std::vector<int>{9, 51, 10, 62})) << c.what << ": body, suit, head, hair";
    }
}

TEST(PlayerDeath, SmallHeroLeavesASmallFigure) {
    Level l;
    l.ground();
    player* h = l.hero(400);
    l.frames(2);
    h->hp = 0;
    l.frames();  // drawn small from this step
    h->death = 1;
    l.frames();
    player_death* body = rt::first<player_death>();
    ASSERT_NE(body, nullptr);
    EXPECT_DOUBLE_EQ(body->image_yscale, 0.8);
    EXPECT_DOUBLE_EQ(body->image_xscale, 0.8);
}

// The ordinary enemy is the control case: it must outlive the clear-out with its death flag still
// at 0.
TEST(PlayerDeath, EveryPiranhaBecomesAHalfSizeCorpse) {
    Level l;
    npc* other = l.enemy(1200, 500);
    for (double x : {900.0, 1500.0}) {
        piranha* p = l.put<piranha>(x, 500, 64, 64, "spr_enemy");
        // The corpse is expected to show this sprite, so the piranha gets a known one.
        p->spriteidle = rt::sprites().index("spr_enemy");
    }
    kill_hero(l);
    EXPECT_EQ(rt::count<piranha>(), 0);
    int corpses = 0;
    rt::each<npc_death>([&](npc_death& d) {
        ++corpses;
        EXPECT_DOUBLE_EQ(d.image_xscale, 0.5);
        EXPECT_DOUBLE_EQ(d.image_yscale, 0.5);
        EXPECT_EQ(d.sprite_index, rt::sprites().index("spr_enemy"));
    });
    // Without this count the checks inside the loop would pass when no corpse exists at all.
    EXPECT_EQ(corpses, 2);
    EXPECT_TRUE(rt::exists<npc>()) << "no other enemy is touched";
    EXPECT_EQ(other->death, 0);
}

TEST(PlayerDeath, FallingOutOfTheRoomKills) {
    Level l;
    // No ground is laid and the death flag is never set by the test, so the death can come just
    // from the hero's height in the room.
    l.hero(400, 1500);
    l.frames(20);
    EXPECT_FALSE(rt::exists<player>());
    EXPECT_TRUE(rt::exists<player_death>());
}

TEST(PlayerDeath, HideEventReachesTheControllerSixtyStepsOn) {
    Level l;
    control* c = rt::create<control>(0, 0);
    kill_hero(l);
    // The figure is made in the last frame of kill_hero, so the steps are counted from there:
    // nothing after 59, the event on the 60th.
    l.frames(59);
    EXPECT_EQ(c->dissapear, 0);
    l.frames(1);
    EXPECT_EQ(c->dissapear, 1);
}

}  // namespace
