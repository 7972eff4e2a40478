// Programmer errors stop the program at once, in every build, with a message
// that names what was wrong: the class, the kind, the room, the handle.
#include <gtest/gtest.h>

#include <functional>

#include "tests/runtime/rig.h"

namespace {

// Commits deliberate misuses of the runtime inside death tests and matches the message each one
// dies with. A table pairs a label and an action with a regular expression, and the loop gives
// each row a fresh rig, so no registration or id carries over to the next row. The classes serve
// as kinds to register or, in one case, to leave out.
struct lamp final : rt::Instance {};
struct torch final : rt::Instance {};
struct never_registered final : rt::Instance {};

TEST(ChecksDeathTest, EachProgrammerErrorStopsNamingWhatWentWrong) {
    struct Case {
        const char* what;
        std::function<void(test::Rig&)> run;
        const char* message;
    };
    const Case cases[] = {
        {"a class used before it was registered",
         [](test::Rig&) { rt::exists<never_registered>(); },
         "kind class .*never_registered is used but was never registered"},
        {"a kind name taken twice",
         [](test::Rig& rig) {
             rig.runtime.kinds().add<lamp>("lamp");
             rig.runtime.kinds().add<torch>("lamp");
         },
         "kind \"lamp\" registered twice"},
        {"a class registered under two names",
         [](test::Rig& rig) {
             rig.runtime.kinds().add<lamp>("lamp");
             rig.runtime.kinds().add<lamp>("light");
         },
         "kind \"light\": this class is already registered as \"lamp\""},
        {"a kind id that was never registered",
         [](test::Rig&) { rt::world().create(42, 0, 0); },
         "create: kind id 42 is not a registered kind"},
        {"a kind change into a kind id that was never registered",
         [](test::Rig& rig) {
             rig.runtime.kinds().add<lamp>("lamp");
             rt::world().change_kind(*rt::create<lamp>(0, 0), 42);
         },
         "change of \"lamp\" into a kind that is not registered"},
        {"a room registered twice",
         [](test::Rig&) {
             // The ids differ, so the shared name alone makes the second call a duplicate. In the
             // pattern each dot matches one arbitrary character, which covers the punctuation
             // around the 1.
             rt::room_add(0, "cellar");
             rt::room_add(1, "cellar");
         },
         "room table: room cellar .1. registered twice"},
        {"a particle type that was destroyed",
         [](test::Rig&) {
             // The first type of a fresh runtime gets id 0, the number the expected message names.
             const int type = rt::particles().type_create();
             rt::particles().type_destroy(type);
             rt::particles().type(type);
         },
         "particle type 0 does not exist"},
    };
    for (const Case& c : cases) {
        // The block runs in a child process, so the rig is built there and the parent survives to
        // run the next row.
        EXPECT_DEATH(
            {
                test::Rig rig;
                c.run(rig);
            },
            c.message)
            << c.what;
    }
}

TEST(ChecksDeathTest, TheRuntimesFunctionsNeedARuntime) {
    // No rig is built here, so the call finds no runtime.
    EXPECT_DEATH(rt::input(), "no rt::Runtime");
}

}  // namespace
