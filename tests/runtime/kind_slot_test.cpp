// Kind slots: a lower layer acts on a kind it cannot see through a slot the
// registration binds; an unbound or unregistered slot stops the start.
#include <gtest/gtest.h>

#include "runtime/kind_slot.h"
#include "tests/runtime/rig.h"

namespace {

// Checks that code which knows only a base class can create, signal, visit and destroy instances
// of a derived kind through a slot, and that the runtime does not start while a slot has no
// registered class behind it. The working test registers the kind and binds the slot before the
// start, because the start is where both are checked. The panels add up the event numbers they
// receive, which shows how many of them an event reached.
struct panel_base : rt::Instance {
    int shown = 0;
    void on_user(int n) override { shown += n; }
};
struct end_panel final : panel_base {};
struct unregistered_panel final : panel_base {};

TEST(KindSlot, ABoundSlotActsOnItsKind) {
    test::Rig rig;
    rig.runtime.kinds().add<end_panel>("end_panel");
    rt::KindSlot<panel_base> slot{"end panel"};
    slot.bind<end_panel>();
    rig.room(0, "empty", test::map({}));
    ASSERT_TRUE(rig.runtime.start("empty"));

    EXPECT_FALSE(slot.exists());
    panel_base* made = slot.create(10, 20);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->is<end_panel>());
    slot.create(30, 20);
    slot.event_user_all(3);
    int seen = 0;
    slot.each([&](panel_base& p) { seen += p.shown; });
    // Two panels each add 3, so the sum is 6; an event that reached only one would give 3.
    EXPECT_EQ(seen, 6);
    slot.destroy_all();
    rig.frames(1);
    EXPECT_FALSE(slot.exists());
}

TEST(KindSlotDeathTest, TheStartStopsOnASlotLeftUnboundOrUnregistered) {
    struct Case {
        const char* what;
        bool bind;
        const char* message;
    };
    for (const Case& c : {Case{"unbound", false, "\"end panel\" was never bound"},
                          Case{"unregistered", true, "\"end panel\" is bound to a class that is not registered"}}) {
        // The rig and the slot are built inside the statement because it runs in a separate
        // process that is expected to die; the loop then goes on here with the next case.
        EXPECT_DEATH(
            {
                test::Rig rig;
                rt::KindSlot<panel_base> slot{"end panel"};
                if (c.bind) slot.bind<unregistered_panel>();
                rig.room(0, "empty", test::map({}));
                rig.runtime.start("empty");
            },
            c.message)
            << c.what;
    }
}

}  // namespace
