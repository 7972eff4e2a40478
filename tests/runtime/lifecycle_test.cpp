// Creating, destroying and changing instances, also from inside their own
// handlers and while loops run over them; alarms; activation; instance order.
#include <gtest/gtest.h>

#include "tests/runtime/rig.h"

namespace {

// Takes instances through creation, destruction, kind changes, alarms and activation, and checks
// what runs and in which order. Handlers write to g_log and npc's destructor counts in g_freed;
// the fixture resets both, registers the kinds and starts an empty room. The tests then create
// instances, run frames and compare, clearing the log first where create entries would get in the
// way. A kind change gives the instance an object of another class, so the tests follow it by its
// id or by the pointer that change_to returns.
std::vector<std::string> g_log;
// Counts destructor runs, so it tells when memory is released, which is later than the moment an
// instance stops existing.
int g_freed = 0;

// A family: npc is the parent of walker and walker_attack (they share npc's fields).
struct npc : rt::Instance {
    double hsp = 0;
    double death = 0;
    ~npc() override { ++g_freed; }
};

// The two forms name each other. walker::on_alarm is therefore only declared in its class and
// defined further down, where walker_attack is complete.
struct walker_attack;

struct walker final : npc {
    double own = 1;
    void on_create() override {
        g_log.push_back("walker create " + std::to_string(id()));
        // Differs from the initialiser, so reading 2 proves that create ran on this object.
        own = 2;
    }
    void on_alarm(int n) override;
};

struct walker_attack final : npc {
    void on_create() override {
        g_log.push_back("attack create " + std::to_string(id()));
        image_index = 0;
        image_speed = 0.5;
    }
    void on_animation_end() override {
        auto* back = change_to<walker>();
        // hsp belongs to npc and is carried over by the change, so this adds to the old value: 0
        // becomes 1.
        back->hsp += 1;
    }
};

void walker::on_alarm(int n) {
    g_log.push_back("walker alarm " + std::to_string(n));
    // Kept as the last statement: from here on the instance is the attack form, and this object no
    // longer stands for it.
    change_to<walker_attack>();
}

struct self_destroyer final : rt::Instance {
    void on_create() override { destroy(); }
    void on_step() override { g_log.push_back("self_destroyer step"); }
};

struct dier final : rt::Instance {
    double value = 0;
    void on_destroy() override { g_log.push_back("destroy " + rt::number_text(value)); }
    void on_step() override {
        g_log.push_back("step " + rt::number_text(value));
        // Only the instance with value 1 destroys itself. The entry logged afterwards shows that
        // destroy() returns to its caller and that the fields can still be read.
        if (value == 1) {
            destroy();
            g_log.push_back("after destroy, still running " + rt::number_text(value));
        }
    }
};

struct ticker final : rt::Instance {
    int every = 3;
    void on_alarm(int n) override {
        g_log.push_back("alarm" + std::to_string(n) + " frame " + std::to_string(rt::runtime().frame()));
        if (n == 1) alarm[1] = every;  // re-arms itself
    }
    void on_step() override { g_log.push_back("step frame " + std::to_string(rt::runtime().frame())); }
};

// Turns into the attack form on its way out: a kind change that must not bring it back.
struct clinger final : npc {
    // The write goes through the result without a null check, so change_to has to hand back an
    // object even to an instance that is leaving.
    void on_destroy() override { change_to<walker_attack>()->hsp = 9; }
    void on_clean_up() override { change_to<walker>()->hsp = 8; }
};

struct creator_probe final : rt::Instance {
    double label = 5;
    double seen_in_create = -1;
    // Runs before create returns to the caller, so it sees the initialiser 5 and not the 9 that
    // the test assigns later.
    void on_create() override { seen_in_create = label; }
};

struct Lifecycle : ::testing::Test {
    test::Rig rig;
    void SetUp() override {
        // The globals outlive a test, so entries of the previous one would otherwise show up here.
        g_log.clear();
        g_freed = 0;
        auto& k = rig.runtime.kinds();
        k.add<npc>("npc", {.sprite = "box16"});
        k.add<walker>("walker", {.sprite = "box16"});
        k.add<walker_attack>("walker_attack", {.sprite = "anim10"});
        k.add<self_destroyer>("self_destroyer");
        k.add<dier>("dier");
        k.add<ticker>("ticker");
        k.add<creator_probe>("creator_probe");
        k.add<clinger>("clinger", {.sprite = "box16"});
        rig.room(0, "empty", test::map({}));
        ASSERT_TRUE(rig.runtime.start());
    }
};

TEST_F(Lifecycle, CreateRunsAtOnceAndTheCreatorOverridesAfterIt) {
    auto* p = rt::create<creator_probe>(3, 4);
    EXPECT_EQ(p->seen_in_create, 5);
    p->label = 9;
    EXPECT_EQ(rt::first<creator_probe>()->label, 9);
    EXPECT_EQ(p->xstart, 3);
    EXPECT_TRUE(rt::exists(p->id()));
}

TEST_F(Lifecycle, ACreateHandlerMayDestroyItsOwnInstance) {
    auto* s = rt::create<self_destroyer>(0, 0);
    // The pointer may still be used, because the memory is released only when a frame ends.
    EXPECT_FALSE(s->alive());
    EXPECT_FALSE(rt::exists(s->id()));
    EXPECT_FALSE(rt::exists<self_destroyer>());
    rig.frames(2);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Lifecycle, DestroyRunsItsHandlerAtOnceAndTheCallerRunsToItsEnd) {
    for (double v : {0.0, 1.0, 2.0}) rt::create<dier>(0, 0)->value = v;
    rig.frames(1);
    // For value 1 the destroy entry falls between two entries of the same step, and the instance
    // with value 2 still gets its step in that frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"step 0", "step 1", "destroy 1", "after destroy, still running 1",
                                               "step 2"}));
    EXPECT_EQ(rt::count<dier>(), 2);
}

TEST_F(Lifecycle, DestroyDuringALoopSkipsTheDestroyedAndFreesAfterTheFrame) {
    std::vector<rt::Id> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(rt::create<walker>(i * 20.0, 0)->id());
    std::vector<rt::Id> visited;
    rt::each<npc>([&](npc& n) {
        visited.push_back(n.id());
        // ids[2] is destroyed before its turn and must be skipped, and ids[1] during its own turn,
        // so the loop has to survive losing both its current member and a later one.
        if (n.id() == ids[1]) {
            rt::find<npc>(ids[2])->destroy();  // a later member
            n.destroy();                       // and itself
        }
    });
    EXPECT_EQ(visited, (std::vector<rt::Id>{ids[0], ids[1], ids[3], ids[4]}));
    EXPECT_EQ(rt::count<npc>(), 3);
    EXPECT_EQ(g_freed, 0);  // memory waits for the end of the frame
    rig.frames(1);
    EXPECT_EQ(g_freed, 2);
}

TEST_F(Lifecycle, KindChangeKeepsIdStateAndSharedFieldsAndRunsTheNewCreate) {
    auto* w = rt::create<walker>(50, 60);
    const rt::Id id = w->id();
    // npc's own fields, built-in ones and an alarm are all given values, because each group has to
    // survive the change.
    w->hsp = 3;
    w->death = 1;
    w->vspeed = 2;
    w->depth = -7;
    w->image_xscale = -1;
    w->alarm[5] = 40;
    g_log.clear();
    auto* a = w->change_to<walker_attack>();
    EXPECT_EQ(a->id(), id);
    EXPECT_EQ(g_log, (std::vector<std::string>{"attack create " + std::to_string(id)}));
    EXPECT_EQ(a->x, 50);
    EXPECT_EQ(a->hsp, 3);
    EXPECT_EQ(a->death, 1);
    EXPECT_EQ(a->vspeed, 2);
    EXPECT_EQ(a->depth, -7);
    EXPECT_EQ(a->image_xscale, -1);
    EXPECT_EQ(a->alarm[5], 40);
    // The sprite is not carried over: it comes from the registration of the new kind, so box16
    // gives way to anim10.
    EXPECT_EQ(a->sprite_index, rt::sprite("anim10"));
    EXPECT_FALSE(rt::exists<walker>());
    EXPECT_EQ(rt::find<walker_attack>(id), a);
    EXPECT_EQ(rt::find<walker>(id), nullptr);
    EXPECT_EQ(rt::count<npc>(), 1);
}

TEST_F(Lifecycle, KindChangeWorksInsideItsOwnAlarmAndAnimationEndHandlers) {
    auto* w = rt::create<walker>(0, 0);
    const rt::Id id = w->id();
    w->alarm[0] = 1;
    rig.frames(1);  // alarm 0 turns it into the attack form
    ASSERT_NE(rt::find<walker_attack>(id), nullptr);
    // 10 frames at 0.5 a step: 20 advances (the first in that same frame) end the animation.
    rig.frames(18);
    EXPECT_NE(rt::find<walker_attack>(id), nullptr);
    // This is the 20th advance. After 19 the index stands at 9.5, still inside the ten frames;
    // another 0.5 reaches 10 and ends the animation.
    rig.frames(1);
    auto* back = rt::find<walker>(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hsp, 1);  // set through the pointer change_to returned
    EXPECT_EQ(back->own, 2);  // walker's create ran again
}

TEST_F(Lifecycle, KindChangeOfEveryMemberDuringALoopOverTheOldKind) {
    for (int i = 0; i < 4; ++i) rt::create<walker>(i * 20.0, 0);
    int visited = 0;
    // Each call takes its member out of the kind being looped over; four visits mean that none was
    // skipped because of it.
    rt::each<walker>([&](walker& w) {
        ++visited;
        w.change_to<walker_attack>();
    });
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(rt::count<walker>(), 0);
    EXPECT_EQ(rt::count<walker_attack>(), 4);
    // A loop over the parent sees each member once, as whatever it is now.
    int seen = 0;
    rt::each<npc>([&](npc& n) {
        ++seen;
        // The instance stays an npc while it changes, so the parent's loop must not meet it again
        // in its new form.
        if (n.is<walker_attack>()) n.change_to<walker>();
    });
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(rt::count<walker>(), 4);
    rig.frames(1);
}

TEST_F(Lifecycle, AnInstanceOnItsWayOutDoesNotChangeKindAndHandsBackADeadStandIn) {
    auto* w = rt::create<walker>(0, 0);
    w->destroy();
    g_log.clear();
    // The result is a real walker_attack rather than null, which lets handlers such as clinger's
    // write through it unchecked.
    walker_attack* late = w->change_to<walker_attack>();
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->is<walker_attack>());
    EXPECT_FALSE(late->alive());
    late->hsp = 4;  // harmless: nothing runs it
    EXPECT_TRUE(g_log.empty()) << "no create for a destroyed instance";
    EXPECT_EQ(rt::count<npc>(), 0);

    const rt::Id destroyed = rt::create<clinger>(0, 0)->id();
    rt::destroy(destroyed);
    // The first clinger is destroyed and this one is left for the room's end, so the change is
    // tried from on_destroy as well as from on_clean_up.
    const rt::Id left_behind = rt::create<clinger>(0, 0)->id();
    rig.room(1, "next", test::map({}));
    rt::room_goto("next");
    rig.frames(2);
    EXPECT_FALSE(rt::exists(destroyed));
    EXPECT_FALSE(rt::exists(left_behind)) << "a clean-up at the room's end does not carry it over";
    EXPECT_EQ(rt::count<npc>(), 0);
    // A change that had been carried out would have logged the create of walker or walker_attack.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Lifecycle, AlarmsFireBeforeTheStepInNumberOrderAndReArm) {
    auto* t = rt::create<ticker>(0, 0);
    // Alarm 1 is set before alarm 0, so the log shows that they fire by number and not in the
    // order they were set.
    t->alarm[1] = 2;
    t->alarm[0] = 2;
    g_log.clear();
    rig.frames(5);
    // A count of 2 drops to 1 in frame 0 and fires in frame 1. There alarm 1 is set to 3 again,
    // counts down in frames 2, 3 and 4, and fires in frame 4, which leaves it at 3 once more.
    // Alarm 0 is not set again and rests at -1.
    EXPECT_EQ(g_log, (std::vector<std::string>{"step frame 0", "alarm0 frame 1", "alarm1 frame 1", "step frame 1",
                                               "step frame 2", "step frame 3", "alarm1 frame 4", "step frame 4"}));
    EXPECT_EQ(t->alarm[0], -1);
    EXPECT_EQ(t->alarm[1], 3);
}

TEST_F(Lifecycle, DeactivatedInstancesAreInvisibleAndFrozenButKeepTheirFields) {
    auto* t = rt::create<ticker>(0, 0);
    t->alarm[0] = 2;
    t->every = 11;
    auto* w = rt::create<walker_attack>(100, 100);
    const rt::Id tid = t->id(), wid = w->id();
    rt::deactivate_all();
    g_log.clear();
    rig.frames(5);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(rt::exists(tid));
    EXPECT_FALSE(rt::exists<ticker>());
    EXPECT_EQ(rt::count<npc>(), 0);
    EXPECT_EQ(rt::first<npc>(), nullptr);
    EXPECT_EQ(rt::find(wid), nullptr);
    EXPECT_EQ(rt::instance_position<npc>(105, 105), nullptr);
    EXPECT_TRUE(rig.backend.last_frame().empty());
    rt::activate_all();
    t = rt::find<ticker>(tid);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->every, 11);
    EXPECT_EQ(t->alarm[0], 2);
    // At an image_speed of 0.5, five running frames would have moved the index to 2.5.
    EXPECT_EQ(rt::find<walker_attack>(wid)->image_index, 0);
    rig.frames(2);
    // Frames 0 to 4 pass while the ticker is frozen. Its count of 2 then needs frames 5 and 6, so
    // the alarm fires in frame 6.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "alarm0 frame 6"), g_log.end());
}

TEST_F(Lifecycle, ActivationByKindAndByRegion) {
    auto* near = rt::create<walker>(10, 10);
    auto* far = rt::create<walker>(5000, 10);
    auto* keeper = rt::create<ticker>(6000, 10);  // no box: its origin decides
    // Deactivate what lies outside a window around the start, keeping the caller.
    rt::deactivate_region(0, 0, 1000, 1000, false, keeper);
    EXPECT_TRUE(rt::exists(near->id()));
    EXPECT_FALSE(rt::exists(far->id()));
    EXPECT_TRUE(rt::exists(keeper->id()));
    // With true the region picks what lies inside it, so near goes now. The call above used false
    // and picked the outside, where keeper at x 6000 stayed only because it was passed in.
    rt::deactivate_region(0, 0, 1000, 1000, true);
    EXPECT_FALSE(rt::exists(near->id()));
    rt::activate_region(4990, 0, 20, 20, true);  // the box of `far` overlaps it
    EXPECT_TRUE(rt::exists(far->id()));
    EXPECT_FALSE(rt::exists(near->id()));
    // Activating the parent kind reaches its children, so near comes back although only npc is
    // named.
    rt::activate<npc>();
    EXPECT_EQ(rt::count<walker>(), 2);
    rt::deactivate_all_but(*keeper);
    EXPECT_EQ(rt::count<walker>(), 0);
    EXPECT_TRUE(rt::exists<ticker>());
}

TEST_F(Lifecycle, InstanceOrderIsRoomFileOrderThenCreationOrder) {
    // Sorting by id or by x would both put the object at 100 first, so only the order in the file
    // gives 300, 100.
    rig.room(1, "placed", test::map({test::object(7, "walker", 300, 0), test::object(3, "walker", 100, 0)}));
    rt::room_goto("placed");
    // The room changes at the end of a frame, so one has to run before the placed walkers exist.
    rig.frames(1);
    ASSERT_EQ(rt::room_name(), "placed");
    rt::create<walker>(0, 0);
    std::vector<double> xs;
    rt::each<walker>([&](walker& w) { xs.push_back(w.x); });
    EXPECT_EQ(xs, (std::vector<double>{300, 100, 0}));
    EXPECT_EQ(rt::first<npc>()->x, 300);
}

}  // namespace
