// Walkers and their attack forms: the switch on touching the hero and back,
// what the return resets, the bees' shared attack and its stinger, and the
// turtle's own contact and death rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/npc_death.h"
#include "enemies/attackers.h"
#include "enemies/bee.h"
#include "enemies/spike.h"
#include "enemies/turtle.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// A blinking hero: touching an enemy hurts nobody and stomps nothing.
player* blinking_hero(Level& l, double x) {
    player* hero = l.hero(x, 3);
    hero->damaged = 1;
    // The count is far longer than any test here runs, so the blinking does not end halfway and
    // let the contact hurt him.
    hero->alarm[player::k_blink_alarm] = 100000;
    return hero;
}

// Looks the instance up by id in each round, because the switch back makes it another kind and
// find<Form> then gives null. After 200 steps it gives up silently, so callers check afterwards
// what the instance has become.
template <class Form> void run_out(Level& l, rt::Id id) {
    for (int i = 0; i < 200 && rt::find<Form>(id); ++i) l.frames();
}

TEST(AttackForms, AKongTouchingTheHeroAttacksAndComesBackWhole) {
    Level l;
    l.ground();
    blinking_hero(l, 1000);
    kong* k = rt::create<kong>(1000, k_ground);
    // The id outlives a change of kind, so from here on the instance is looked up by it and the
    // old pointer is left alone.
    const rt::Id id = k->id();
    // Set against the -1 that the return gives, so that keeping the field on the way in and
    // resetting it on the way back can be told apart.
    k->gotodir = 1;
    l.frames();
    kong_attack* a = rt::find<kong_attack>(id);
    ASSERT_TRUE(a) << "on the first step of contact";
    EXPECT_EQ(a->gotodir, 1) << "fields survive the switch";
    EXPECT_EQ(a->sprite_index, rt::sprite("spr_kong_attack"));
    // Both values are spoiled on purpose: the walker that comes back must have 15 and 0 again, not
    // these.
    a->hp = 4;
    a->death = 1;  // a form has no death rule of its own
    rt::find(id)->x = 2000;  // away from the hero, so it does not attack at once again
    run_out<kong_attack>(l, id);
    kong* back = rt::find<kong>(id);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->hp, 15);
    EXPECT_EQ(back->death, 0);
    EXPECT_EQ(back->gotodir, -1);
}

TEST(AttackForms, AScorpionStrikesFacingRightThenHeadsLeftAgain) {
    Level l;
    l.ground();
    blinking_hero(l, 1000);
    // 40 px from the hero is close enough for contact on the first step.
    scorpion* s = rt::create<scorpion>(1040, k_ground);
    const rt::Id id = s->id();
    l.frames();
    scorpion_attack* a = rt::find<scorpion_attack>(id);
    ASSERT_TRUE(a);
    // A positive scale faces right, even though the hero stands to its left.
    EXPECT_DOUBLE_EQ(a->image_xscale, 1.5);
    EXPECT_DOUBLE_EQ(a->image_yscale, 1.5);
    rt::find(id)->x = 2000;
    run_out<scorpion_attack>(l, id);
    ASSERT_TRUE(rt::find<scorpion>(id));
    // The return alone does not prove the facing, so it gets two steps to walk and turn its art.
    l.frames(2);
    EXPECT_LT(rt::find(id)->image_xscale, 0) << "walks left again";
}

TEST(AttackForms, AllBeesAttackTogetherAndComeBackTogether) {
    Level l;
    l.ground();
    l.hero(300);
    bee* first = rt::create<bee>(1000, k_ground - 300);
    l.frames(30);
    bee* late = rt::create<bee>(1400, k_ground - 300);
    const rt::Id a = first->id(), b = late->id();
    // 30 + 89 makes 119 steps for the first bee, which is one short of its attack. The next step
    // is its 120th but only the late bee's 90th, so the late one can only have been pulled in.
    l.frames(89);
    EXPECT_TRUE(rt::find<bee>(a));
    l.frames();
    ASSERT_TRUE(rt::find<bee_attack>(a));
    ASSERT_TRUE(rt::find<bee_attack>(b)) << "pulled into the first bee's attack";
    EXPECT_EQ(rt::count<spike>(), 2);
    for (const rt::Id bee_id : {a, b}) {
        const double x = rt::find(bee_id)->x;
        int below = 0;
        // Counts the stingers at exactly this bee's offset. With two in all and one under each
        // bee, neither bee has made a second.
        rt::each<spike>([&](spike& s) { below += rt::eq(s.x, x - 40) ? 1 : 0; });
        EXPECT_EQ(below, 1) << "a stinger 40 px to its left, whatever its facing";
    }
    run_out<bee_attack>(l, a);
    EXPECT_TRUE(rt::find<bee>(a));
    EXPECT_TRUE(rt::find<bee>(b));
    // Equal timers after the return mean that the 30 steps between their creations are gone for
    // good.
    EXPECT_EQ(rt::find<bee>(b)->alarm[bee::k_attack_alarm], rt::find<bee>(a)->alarm[bee::k_attack_alarm])
        << "in step from now on";
}

TEST(AttackForms, AnAttackingBeeDiesOnlyByItsDeathFlag) {
    Level l;
    l.ground();
    l.hero(300);
    bee* b = rt::create<bee>(1000, k_ground - 300);
    const rt::Id id = b->id();
    // Changed by hand, so the test need not wait for the attack timer.
    b->change_to<bee_attack>();
    bee_attack* a = rt::find<bee_attack>(id);
    a->hp = 0;
    l.frames();
    ASSERT_TRUE(rt::find(id)) << "its hit points do not count";
    a = rt::find<bee_attack>(id);
    // Mirrored before it dies, so that the corpse can be seen to take over the bee's scale.
    a->image_xscale = -1;
    a->death = 1;
    l.frames();
    EXPECT_FALSE(rt::find(id));
    npc_death* corpse = rt::first<npc_death>();
    ASSERT_TRUE(corpse);
    EXPECT_EQ(corpse->sprite_index, rt::sprite("spr_bee_dead"));
    EXPECT_DOUBLE_EQ(corpse->image_xscale, -1);
}

TEST(AttackForms, TheTurtleBouncesAStompHurtsOnContactAndDiesOnlyByItsOwnFlag) {
    {
        SCOPED_TRACE("stomped");
        Level l;
        l.ground();
        turtle* t = rt::create<turtle>(1000, k_ground);
        const rt::Id id = t->id();
        // The third argument is what sets the invincible hero below apart: 0 here, 1 there.
        player* hero = l.hero(1000, 3, 0);
        hero->y = k_ground - 50;  // his feet 14 px into its shell
        hero->vsp = 10;
        // Copied before the step, because the stomp is judged by the rise in score and not by an
        // amount.
        const double score = rt::score();
        l.frames();
        EXPECT_LT(hero->vsp, 0) << "bounced";
        EXPECT_GT(rt::score(), score);
        l.frames(2);
        EXPECT_TRUE(rt::find(id)) << "a stomp does not kill it";
    }
    {
        SCOPED_TRACE("walked into");
        Level l;
        l.ground();
        player* hero = l.hero(1000, 3, 0);
        rt::create<turtle>(1040, k_ground);
        l.frames(3);
        // Three steps of contact cost one point, not three: the first hit sets `damaged`, and that
        // holds off the next ones.
        EXPECT_EQ(hero->hp, 2);
        EXPECT_EQ(hero->damaged, 1);
        EXPECT_EQ(hero->shoot, 0);
    }
    {
        SCOPED_TRACE("an invincible hero");
        Level l;
        l.ground();
        player* hero = l.hero(1000, 3, 1);
        turtle* t = rt::create<turtle>(1040, k_ground);
        const rt::Id id = t->id();
        l.frames(3);
        EXPECT_EQ(hero->hp, 3);
        // Contact alone kills it here. Nothing set its death flag by hand, and the hero keeps all
        // 3.
        EXPECT_FALSE(rt::find(id));
        npc_death* corpse = rt::first<npc_death>();
        ASSERT_TRUE(corpse);
        EXPECT_EQ(corpse->sprite_index, rt::sprite("spr_turtle"));
        EXPECT_DOUBLE_EQ(corpse->image_xscale, 1) << "unscaled";
    }
}

}  // namespace
