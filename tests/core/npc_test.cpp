// The enemy base and corpse: the reversal at turnaround markers (one table)
// and the corpse's hop, held frame and removal below the view or the room.
#include <gtest/gtest.h>

#include <vector>

#include "core/turnaround.h"
#include "core/npc.h"
#include "core/npc_death.h"
#include "tests/core/objects_rig.h"

namespace {

using namespace objects_test;

// A walker with no begin step of its own, standing still.
class test_walker final : public npc {};

void add_walker(rt::Kinds& kinds) { kinds.add<test_walker>("test_walker"); }

TEST(Npc, TurnaroundReversesAGroundedMemberAtTheMarkerAhead) {
    struct Case {
        const char* name;
        int gotodir, grounded;
        double marker_dx;  // marker's left edge from the walker's x; it covers 64 px from there
        bool turns;
    };
    const std::vector<Case> cases{
        {"heading right, marker 8 px ahead", 1, 1, 8, true},
        {"heading right, marker 9 px ahead", 1, 1, 9, false},
        {"heading left, marker ahead", -1, 1, -8 - 64 + 1, true},
        {"heading left, marker behind", -1, 1, 8, false},
        {"airborne", 1, 0, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l(add_walker);
        test_walker* w = static_cast<test_walker*>(rt::create("test_walker", 1000, 500));
        w->gotodir = c.gotodir;
        w->grounded = c.grounded;
        w->jumpsp = -7;
        w->motionspd = 3;
        rt::create<turnaround>(1000 + c.marker_dx, 480);  // covers y + 1
        l.frames();
        if (c.turns) {
            EXPECT_EQ(w->gotodir, -c.gotodir);
            EXPECT_DOUBLE_EQ(w->x, 1000 - 10 * c.gotodir) << "moved away from the marker";
            EXPECT_DOUBLE_EQ(w->vsp, -7);
            EXPECT_DOUBLE_EQ(w->motionspd, 0);
        } else {
            EXPECT_EQ(w->gotodir, c.gotodir);
            EXPECT_DOUBLE_EQ(w->x, 1000);
            EXPECT_DOUBLE_EQ(w->vsp, 0);
            EXPECT_DOUBLE_EQ(w->motionspd, 3);
        }
    }
}

TEST(Npc, CorpseHopsFallsAndHoldsItsThirdFrame) {
    Level l;
    npc_death* corpse = rt::create<npc_death>(1000, 500);
    corpse->sprite_index = rt::sprite("spr_tomb");  // any art of three frames; the creator sets it
    EXPECT_DOUBLE_EQ(corpse->vspeed, -3);
    EXPECT_DOUBLE_EQ(corpse->gravity, 0.2);
    EXPECT_DOUBLE_EQ(corpse->image_speed, 0.3);
    int priority = 0;
    EXPECT_EQ(l.plays("sfx_death", &priority), 1);
    EXPECT_EQ(priority, 10);
    l.frames(40);
    EXPECT_DOUBLE_EQ(corpse->image_speed, 0);
    EXPECT_DOUBLE_EQ(corpse->image_index, 2);
    EXPECT_GT(corpse->vspeed, 0);
}

TEST(Npc, CorpseGoesOnceFallingAndFiftyPixelsBelowTheViewOrTheRoom) {
    struct Case { const char* name; bool view; double start_y; int frames_alive; };
    // Heights: room 1600; view 0..720 when on.
    const std::vector<Case> cases{
        {"room bottom, view off", false, 1700, 0},
        {"view bottom comes first", true, 700, 0},
        {"rising below the room is kept", false, 2000, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level l;
        if (c.view) {
            rt::View& v = rt::view();
            v.enabled = true;
            v.x = v.y = 0;
            v.width = 1200;
            v.height = 720;
        }
        const rt::Id id = rt::create<npc_death>(1000, c.start_y)->id();
        const double limit = c.view ? 720 + 50 : k_room_h + 50;
        // Simulate to find the first step in which it is falling and past the limit.
        double y = c.start_y, vs = -3;
        int steps = 0;
        while (!(vs > 0 && y > limit)) {
            ++steps;
            y += vs;
            vs += 0.2;
        }
        l.frames(steps);
        EXPECT_NE(rt::find(id), nullptr) << "kept while rising or above the limit";
        if (c.frames_alive) EXPECT_GE(steps, c.frames_alive);
        l.frames();
        EXPECT_EQ(rt::find(id), nullptr);
    }
}

}  // namespace
