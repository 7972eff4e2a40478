// The stationary enemies: the plant's cycle, shots and bites; the mole's cycle,
// its ground test, the goal's mark and moles in step; the snowman's throw and
// the throwers' shared death.
#include <gtest/gtest.h>

#include <vector>

#include "core/fireball.h"
#include "core/npc_death.h"
#include "enemies/miner.h"
#include "enemies/mole_states.h"
#include "enemies/plant.h"
#include "enemies/rock.h"
#include "enemies/snowball.h"
#include "enemies/snowman.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// Steps until the instance is a T (or `limit` steps pass); the steps taken.
template <class T> int steps_until(Level& l, rt::Id id, int limit = 1000) {
    // Gives 0 if it is a T already. A timeout gives `limit` and no failure, so callers compare the
    // count or look the instance up again.
    int n = 0;
    while (!rt::find<T>(id) && n < limit) {
        l.frames();
        ++n;
    }
    return n;
}

TEST(Plant, IdlesHidesAndComesBackOnItsTimers) {
    Level l;
    l.ground();
    l.hero(300);
    plant_idle* p = rt::create<plant_idle>(1500, k_ground);
    const rt::Id id = p->id();
    // The full idle time: the hide timer starts at 180 when the plant is created.
    EXPECT_EQ(steps_until<plant_hide>(l, id), 180);
    // Eight frames at 0.2, then 120 steps on the last frame.
    const int hidden = steps_until<plant_appear>(l, id);
    EXPECT_NEAR(hidden, 40 + 120, 1);
    // At 0.2 frames a step each frame lasts 5 steps, so the rise takes five times the frame count
    // of its art.
    EXPECT_NEAR(steps_until<plant_idle>(l, id), 5 * rt::sprites().frames(rt::sprite("spr_plant_appear")), 1);
    EXPECT_DOUBLE_EQ(rt::find<plant_idle>(id)->hp, 5);
    // Coming back to idle starts the timer over, so the cycle repeats with the same length.
    EXPECT_EQ(rt::find<plant_idle>(id)->alarm[plant_idle::k_hide_alarm], 180);
}

TEST(Plant, FacesTheHero) {
    Level l;
    l.ground();
    l.hero(2000);
    plant_idle* p = rt::create<plant_idle>(1500, k_ground);
    l.frames();
    EXPECT_EQ(p->dir, 1);
    EXPECT_DOUBLE_EQ(p->image_xscale, 1);
    // Moving the hero from its right to its left has to turn the plant on the very next step. Two
    // steps in all keep it far from its hide timer, so `p` stays a plant_idle.
    rt::first<player>()->x = 1000;
    l.frames();
    EXPECT_EQ(p->dir, -1);
    EXPECT_DOUBLE_EQ(p->image_xscale, -1);
}

TEST(Plant, ShotsKillTheIdleAndBitingPlantAndAreAbsorbedWhileItRises) {
    struct Case { const char* name; bool appearing; };
    for (const Case& c : std::vector<Case>{{"idle", false}, {"appearing", true}}) {
        SCOPED_TRACE(c.name);
        Level l;
        l.ground();
        l.hero(300);
        plant_idle* p = rt::create<plant_idle>(1500, k_ground);
        const rt::Id id = p->id();
        // The rising plant is made by a direct change, which saves running through the idle and
        // hiding time.
        if (c.appearing) p->change_to<plant_appear>();
        // Created on top of the plant, so it hits without having to fly there.
        fireball* shot = rt::create<fireball>(1500, k_ground - 40);
        const rt::Id shot_id = shot->id();
        // score() hands out a reference, so it can be cleared here, and what is read below then
        // comes from this shot alone.
        rt::score() = 0;
        l.frames(2);
        EXPECT_FALSE(rt::find(shot_id)) << "the shot is used up";
        // The same in both cases: an absorbed shot scores as much as a deadly one.
        EXPECT_DOUBLE_EQ(rt::score(), 300);
        // One line for both outcomes: the idle plant has to be gone and the rising one still
        // there.
        EXPECT_EQ(rt::find(id) == nullptr, !c.appearing);
        if (!c.appearing) {
            ASSERT_TRUE(rt::first<npc_death>());
            EXPECT_EQ(rt::first<npc_death>()->sprite_index, rt::sprite("spr_plant_corpse"));
        } else {
            // A result of 100 would mean that the limit ran out before it was idle again.
            EXPECT_EQ(steps_until<plant_idle>(l, id, 100) < 100, true) << "back to idle, unharmed";
            EXPECT_EQ(rt::find<plant_idle>(id)->death, 0);
        }
    }
}

TEST(Plant, BitesWhenTouchedAndAnInvincibleHeroKillsEveryBitingPlant) {
    {
        SCOPED_TRACE("a bite");
        Level l;
        l.ground();
        player* hero = l.hero(1500, 3);
        plant_idle* p = rt::create<plant_idle>(1500, k_ground);
        const rt::Id id = p->id();
        l.frames();
        ASSERT_TRUE(rt::find<plant_attack>(id));
        l.frames(2);
        EXPECT_EQ(hero->hp, 2) << "hurt once, then blinking";
        // Moved away, since a hero still touching the plant would be bitten again as soon as it is
        // idle.
        hero->x = 300;
        steps_until<plant_idle>(l, id, 100);
        ASSERT_TRUE(rt::find<plant_idle>(id)) << "one bite, then idle";
        EXPECT_GE(rt::find<plant_idle>(id)->alarm[plant_idle::k_hide_alarm], 170) << "its timer restarted";
    }
    {
        SCOPED_TRACE("the star");
        Level l;
        l.ground();
        player* hero = l.hero(300, 1, 1);
        plant_idle* near = rt::create<plant_idle>(1500, k_ground);
        plant_idle* far = rt::create<plant_idle>(2000, k_ground);
        // Both are put into their bite by hand, because the star's effect is tested on biting
        // plants and the far one has nobody to touch.
        near->change_to<plant_attack>();
        far->change_to<plant_attack>();
        rt::score() = 0;
        // Touches the near plant alone. The far one is 500 px away and still has to die with it.
        hero->x = 1500;
        l.frames(2);
        EXPECT_EQ(rt::count<plant_attack>(), 0);
        EXPECT_EQ(rt::count<npc_death>(), 2);
        EXPECT_GE(rt::score(), 200);
        // A different corpse from the one a shot leaves, which is spr_plant_corpse.
        rt::each<npc_death>([](npc_death& c) { EXPECT_EQ(c.sprite_index, rt::sprite("spr_plant_dead")); });
    }
}

TEST(Mole, SurfacesOnlyWithGroundToItsLeftAndRoomAbove) {
    struct Case { const char* name; double overlap; bool roof; bool stays; };
    // overlap: how far the ground reaches under the mole's box moved 160 px left
    const std::vector<Case> cases{
        {"ground under its box 160 px to its left", 1, false, true},
        {"none there", 0, false, false},
        {"a solid 64 px above", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        l.hero(3000);
        mole_appear* m = rt::create<mole_appear>(1000, k_ground);
        m->x = 1000;  // its create puts it somewhere within 400 px
        // Asks the mole for its own box, so the case does not depend on the size of its art. No
        // ground is laid before this, since the wall below has to be the only one.
        const double right = m->box_at(m->x - 160, m->y).right;
        // With an overlap of 1 the ground reaches one pixel under the moved box. With 0 the edges
        // just touch, and that does not count as ground.
        l.wall(right - c.overlap, k_ground, 4000, 64);
        // One pixel high, at the top row of the box moved up by 64: the slightest obstacle that
        // still has to stop it from surfacing.
        if (c.roof) l.wall(0, m->box_at(m->x, m->y - 64).top, 4000, 1);
        const rt::Id id = m->id();
        // A single step decides it: a mole in a bad place is removed at once.
        l.frames();
        EXPECT_EQ(rt::find(id) != nullptr, c.stays);
    }
}

TEST(Mole, ThrowsAtFrameFiveAndAfterTheGoalDigsAwayWithoutARock) {
    {
        SCOPED_TRACE("a throw");
        Level l;
        l.ground();
        l.hero(300);
        mole_attack* m = rt::create<mole_attack>(1000, k_ground);
        const rt::Id id = m->id();
        steps_until<mole_dig>(l, id, 200);
        // Counted once it is digging, so a second rock thrown later in the same attack would show.
        EXPECT_EQ(rt::count<rock>(), 1);
    }
    {
        SCOPED_TRACE("marked");
        Level l;
        l.ground();
        l.hero(300);
        mole_attack* m = rt::create<mole_attack>(1000, k_ground);
        m->death = 1;
        // Counts by the base class, not by one state, because the mole turns from attacking to
        // digging before it goes.
        for (int i = 0; i < 200 && rt::count<mole>() > 0; ++i) l.frames();
        EXPECT_EQ(rt::count<rock>(), 0);
        EXPECT_EQ(rt::count<mole>(), 0) << "one more dig, then gone";
    }
    {
        SCOPED_TRACE("no hero");
        Level l;
        l.ground();
        mole_attack* m = rt::create<mole_attack>(1000, k_ground);
        // No step has run yet: without a hero the change to digging happens during creation, so
        // the pointer that create returned is already out of date.
        EXPECT_FALSE(m->alive());
        EXPECT_EQ(rt::count<mole_dig>(), 1);
    }
}

TEST(Mole, MolesStayInStep) {
    Level l;
    l.ground();
    l.hero(300);
    const rt::Id first = rt::create<mole_idle>(1000, k_ground)->id();
    // Puts the second mole 7 steps behind. Left to its own animation it would attack that much
    // later.
    l.frames(7);
    const rt::Id later = rt::create<mole_idle>(1600, k_ground)->id();
    steps_until<mole_attack>(l, first, 100);
    EXPECT_TRUE(rt::find<mole_attack>(first));
    EXPECT_TRUE(rt::find<mole_attack>(later)) << "moved on with the first";
    // Not just the same state but the same frame, so they go on together from here.
    EXPECT_DOUBLE_EQ(rt::find(later)->image_index, rt::find(first)->image_index);
}

TEST(Throwers, TheSnowmanThrowsAtFrameEightThenIdles) {
    Level l;
    l.ground();
    l.hero(300);
    snowman* s = rt::create<snowman>(1200, k_ground);
    // Runs out on the next step, which starts the throw and sets the timer to 150 for the one
    // after.
    s->alarm[thrower::k_throw_alarm] = 1;
    l.frames();
    ASSERT_EQ(s->sprite_index, rt::sprite("spr_snowman_throw"));
    EXPECT_EQ(s->alarm[thrower::k_throw_alarm], 150);
    int thrown_at = -1;
    // Steps are counted from 1 after the step that started the throw, and the loop ends at the
    // first snowball or after 60 steps.
    for (int i = 1; i <= 60 && thrown_at < 0; ++i) {
        l.frames();
        if (rt::count<snowball>() == 1) thrown_at = i;
    }
    // 8 / 0.2 = 40.
    EXPECT_EQ(thrown_at, 40) << "frame 8 at 0.2 a step after the timer";
    EXPECT_EQ(s->dir, -1) << "faces the hero";
    // Five more steps reach frame 9, where the throw ends. There must still be just one snowball
    // then, although frame 8 was shown for several steps.
    l.frames(5);
    EXPECT_EQ(s->sprite_index, rt::sprite("spr_snowman_idle"));
    EXPECT_EQ(rt::count<snowball>(), 1);
}

TEST(Throwers, KillingOneKillsEveryOneOfItsKindWithOneSoundEach) {
    Level l;
    l.ground();
    l.hero(300);
    snowman* a = rt::create<snowman>(1000, k_ground);
    rt::create<snowman>(1400, k_ground);
    miner* m = rt::create<miner>(1800, k_ground);
    rt::create<miner>(2000, k_ground);
    // Cleared after the set-up, so that the count below holds only what the deaths play.
    l.backend.clear_sound_calls();
    // Each kind is killed by another route, the snowman by 0 hp and the miner by the death flag.
    // The second of each is untouched and has to follow.
    a->hp = 0;
    m->death = 1;
    l.frames();
    EXPECT_EQ(rt::count<snowman>(), 0);
    EXPECT_EQ(rt::count<snowman_death>(), 2);
    EXPECT_EQ(rt::count<miner>(), 0);
    EXPECT_EQ(rt::count<miner_death>(), 2);
    // Two snowmen and two miners, each with a sound of its own.
    EXPECT_EQ(l.plays("sfx_death"), 4);
    l.frames(200);
    EXPECT_EQ(rt::count<snowman_death>(), 0) << "melted away";
    EXPECT_EQ(rt::count<miner_death>(), 2) << "stays";
}

TEST(Throwers, WithoutAHeroTheTimerEndsTheThrowing) {
    Level l;
    l.ground();
    snowman* s = rt::create<snowman>(1200, k_ground);
    s->alarm[thrower::k_throw_alarm] = 1;
    // Far more than the 150 steps between two throws, so a timer that had been set again would
    // have thrown by now.
    l.frames(400);
    EXPECT_EQ(rt::count<snowball>(), 0);
    // -1 is a stopped alarm: it ran out once and was not set again.
    EXPECT_EQ(s->alarm[thrower::k_throw_alarm], -1);
}

}  // namespace
