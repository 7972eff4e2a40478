// Kind accessors: room fields and collision handlers reach a kind's members through its
// Instance part, wherever that sits in the class (here behind another base), and a child
// keeps what its parent declared.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/runtime/rig.h"

namespace {

// A base ahead of rt::Instance moves the Instance part off the start of the object.
struct tally {
    // Both members are written by walker_mark::on_coin, so they show whether a handler called
    // through the Instance part reached the right object.
    int hits = 0;
    std::string last;
};

struct coin_mark final : tally, rt::Instance {
    int value = 5;
};

struct walker_mark : tally, rt::Instance {
    double speed = 0;
    int steps = 0;
    uint32_t tint = 0;
    bool awake = false;
    std::string label;
    std::string shown;
    // Wraps the text in brackets so that a call can be told from a plain write: "go" must come out
    // as "[go]".
    void set_title(const std::string& t) { shown = "[" + t + "]"; }
    // Uses data from both sides: the coin's value goes into hits and the walker's own label into
    // last, so a wrong conversion of either object shows in the result.
    void on_coin(coin_mark& c) {
        hits += c.value;
        last = label;
    }
    // Five entries point at data members; title points at a method, so it can be set but not read
    // back.
    static void fields(rt::Fields& f) {
        f.add("speed", &walker_mark::speed).add("steps", &walker_mark::steps).add("tint", &walker_mark::tint);
        f.add("awake", &walker_mark::awake).add("label", &walker_mark::label).add("title", &walker_mark::set_title);
    }
    static void collisions(rt::Collisions& c) { c.add(&walker_mark::on_coin); }
};

// Declares no collisions of its own, so the name still resolves to walker_mark's list.
struct runner_mark final : walker_mark {
    int laps = 0;
    static void fields(rt::Fields& f) {
        // This fields hides the parent's, so the parent's list has to be called here; without the
        // call only laps would be declared.
        walker_mark::fields(f);
        f.add("laps", &runner_mark::laps);
    }
};

// The members depend on their order of declaration: kinds refers into rig, the ids need kinds,
// made needs runner, and r refers into made.
struct KindAccessors : ::testing::Test {
    test::Rig rig;
    rt::Kinds& kinds = rig.runtime.kinds();
    rt::KindId coin = kinds.add<coin_mark>("coin_mark");
    rt::KindId runner = kinds.add<runner_mark>("runner_mark", {.sprite = "box16", .depth = 4});
    std::unique_ptr<rt::Instance> made = kinds.info(runner).make();
    // The cast applies the offset between the Instance part and the whole object. r stays valid as
    // long as made owns the instance.
    runner_mark& r = static_cast<runner_mark&>(*made);
};

TEST_F(KindAccessors, FieldsSetAndReadTheKindsMembers) {
    struct Case {
        const char* field;
        rt::FieldValue in;
        rt::FieldValue out;
    };
    // alarm3 and x are declared by none of the kinds here; they are built in. x takes an int and
    // reads back as 40.0, because the value is converted to the member's type.
    const Case cases[] = {
        {"speed", 2.5, 2.5},
        {"steps", int64_t{7}, int64_t{7}},
        {"tint", int64_t{0x123456}, int64_t{0x123456}},
        {"awake", true, true},
        {"label", std::string("left"), std::string("left")},
        {"laps", int64_t{3}, int64_t{3}},
        {"alarm3", int64_t{12}, int64_t{12}},
        {"x", int64_t{40}, 40.0},
    };
    for (const Case& c : cases) {
        const rt::FieldDef* def = kinds.field(runner, c.field);
        ASSERT_NE(def, nullptr) << c.field;
        // set returns an error text, and an empty one means that the value was taken.
        EXPECT_EQ(def->set(r, c.in), "") << c.field;
        ASSERT_TRUE(def->get) << c.field;
        EXPECT_EQ(def->get(r), c.out) << c.field;
    }
    // The members are also read directly, since a set and a get that agreed on a wrong place would
    // pass the loop above.
    EXPECT_EQ(r.speed, 2.5);
    EXPECT_EQ(r.steps, 7);
    EXPECT_EQ(r.tint, 0x123456u);
    EXPECT_TRUE(r.awake);
    EXPECT_EQ(r.label, "left");
    EXPECT_EQ(r.laps, 3);
    EXPECT_EQ(r.alarm[3], 12);
    EXPECT_EQ(r.x, 40);
}

TEST_F(KindAccessors, ASetterFieldCallsTheMethodAndHasNoReader) {
    const rt::FieldDef* def = kinds.field(runner, "title");
    ASSERT_NE(def, nullptr);
    EXPECT_STREQ(def->type, "string");
    EXPECT_EQ(def->set(r, std::string("go")), "");
    EXPECT_EQ(r.shown, "[go]");
    EXPECT_FALSE(def->get);
    // The refused int must not reach set_title, so shown keeps the text of the earlier call.
    EXPECT_NE(def->set(r, int64_t{1}), "");
    EXPECT_EQ(r.shown, "[go]");
}

TEST_F(KindAccessors, AWrongValueIsRefusedAndLeavesTheMember) {
    // A start value other than 0 tells "left alone" from "reset".
    r.steps = 9;
    EXPECT_NE(kinds.field(runner, "steps")->set(r, std::string("many")), "");
    EXPECT_EQ(r.steps, 9);
}

TEST_F(KindAccessors, TheParentsCollisionHandlerRunsOnTheChild) {
    const rt::KindInfo& info = kinds.info(runner);
    EXPECT_TRUE(info.handlers & rt::h_collision);
    ASSERT_EQ(info.collision_kinds.size(), 1u);
    EXPECT_EQ(info.collision_kinds[0].first, coin);
    std::unique_ptr<rt::Instance> c = kinds.info(coin).make();
    static_cast<coin_mark&>(*c).value = 6;
    r.label = "me";
    // Each entry of collision_kinds pairs the other kind's id with an index into collisions. The
    // call takes both sides as plain instances, and the handler receives them as walker and coin.
    info.collisions[info.collision_kinds[0].second].call(r, *c);
    EXPECT_EQ(r.hits, 6);
    EXPECT_EQ(r.last, "me");
}

TEST_F(KindAccessors, PropsAreKeptAsRegistered) {
    const rt::KindInfo& info = kinds.info(runner);
    EXPECT_EQ(info.props.sprite, "box16");
    // mask and visible were not given at registration, so these are their defaults.
    EXPECT_EQ(info.props.mask, "");
    EXPECT_EQ(info.props.depth, 4);
    EXPECT_TRUE(info.props.visible);
    EXPECT_EQ(info.name, "runner_mark");
    EXPECT_EQ(kinds.find("runner_mark"), runner);
}

}  // namespace
