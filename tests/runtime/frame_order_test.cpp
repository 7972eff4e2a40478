// The frame's phases in their documented order, walked by one instance that
// logs every event it gets; and the automatic motion between step and collision.
#include <gtest/gtest.h>

#include "tests/runtime/rig.h"

namespace {

std::vector<std::string> g_log;

struct bumper final : rt::Instance {};

struct logger final : rt::Instance {
    void log(const std::string& e) { g_log.push_back(e + "@" + rt::number_text(x)); }
    static void collisions(rt::Collisions& c) { c.add(&logger::on_bumper); }
    void on_bumper(bumper&) { log("collision"); }
    void on_create() override { log("create"); }
    void on_begin_step() override { log("begin_step"); }
    void on_alarm(int n) override { log("alarm" + std::to_string(n)); }
    void on_key_press(int key) override { log("key_press" + std::to_string(key)); }
    void on_any_key_press() override { log("any_key_press"); }
    void on_key_release(int key) override { log("key_release" + std::to_string(key)); }
    void on_left_press() override { log("left_press"); }
    void on_left_release() override { log("left_release"); }
    void on_global_left_press() override { log("global_left_press"); }
    void on_global_left_release() override { log("global_left_release"); }
    void on_step() override { log("step"); }
    void on_end_step() override { log("end_step"); }
    void on_animation_end() override { log("animation_end"); }
    void on_draw() override { log("draw"); }
    void on_draw_end() override { log("draw_end"); }
    void on_draw_gui() override { log("draw_gui"); }
    void on_pad_connected(int pad) override { log("pad_connected" + std::to_string(pad)); }
    void on_room_start() override { log("room_start"); }
};

struct FrameOrder : ::testing::Test {
    test::Rig rig;
    void SetUp() override {
        g_log.clear();
        rig.runtime.kinds().add<logger>("logger", {.sprite = "one"});
        rig.runtime.kinds().add<bumper>("bumper", {.sprite = "box16"});
        rig.room(0, "order", test::map({test::object(1, "logger", 10, 10), test::object(2, "bumper", 12, 10)}));
        ASSERT_TRUE(rig.runtime.start("order"));
    }
};

TEST_F(FrameOrder, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
    logger* l = rt::first<logger>();
    ASSERT_NE(l, nullptr);
    l->alarm[3] = 1;
    l->alarm[0] = 1;
    l->hspeed = 2;
    rig.backend.pad_connect(1);
    rig.backend.key_down(37);
    rig.backend.mouse_down(0, 12, 12);
    g_log.clear();
    rig.frames(1);
    const std::vector<std::string> expected = {
        "pad_connected1@10", "begin_step@10", "alarm0@10",   "alarm3@10",     "key_press37@10",
        "any_key_press@10",  "left_press@10", "global_left_press@10", "step@10",
        "collision@12",      "end_step@12",   "animation_end@12", "draw@12",  "draw_end@12",
        "draw_gui@12",
    };
    EXPECT_EQ(g_log, expected);
}

TEST_F(FrameOrder, ReleasesComeInTheirOwnPhasesOfTheNextFrame) {
    rig.backend.key_down(32);
    rig.backend.mouse_down(0, 12, 12);
    rig.frames(1);
    rig.backend.key_up(32);
    rig.backend.mouse_up(0, 12, 12);
    g_log.clear();
    rig.frames(1);
    auto at = [](const std::string& e) {
        return std::find(g_log.begin(), g_log.end(), e) - g_log.begin();
    };
    EXPECT_LT(at("begin_step@10"), at("key_release32@10"));
    EXPECT_LT(at("key_release32@10"), at("left_release@10"));
    EXPECT_LT(at("left_release@10"), at("global_left_release@10"));
    EXPECT_LT(at("global_left_release@10"), at("step@10"));
}

TEST_F(FrameOrder, RoomEntryRunsCreateBeforeRoomStart) {
    // The log from SetUp's room entry.
    rt::HeadlessBackend backend;
    rt::Runtime runtime(backend);
    test::add_test_sprites(runtime.sprites());
    runtime.kinds().add<logger>("logger", {.sprite = "one"});
    backend.set_asset("rooms/r.tmj", test::map({test::object(1, "logger", 5, 5)}));
    rt::room_add(0, "r");
    g_log.clear();
    ASSERT_TRUE(runtime.start());
    EXPECT_EQ(g_log, (std::vector<std::string>{"create@5", "room_start@5"}));
}

// Movement figures: the speeds move the instance first, then gravity is added.
struct Mover final : rt::Instance {};

struct MotionCase { double vspeed, gravity; int rising_steps; };
void PrintTo(const MotionCase& c, std::ostream* os) { *os << "vspeed " << c.vspeed << " gravity " << c.gravity; }

class Motion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(Motion, RisesForTheStepsThatSpeedsThenGravityGive) {
    test::Rig rig;
    rig.runtime.kinds().add<Mover>("Mover", {.sprite = "box16"});
    rig.room(0, "air", test::map({}, "", 40, 400));
    ASSERT_TRUE(rig.runtime.start());
    Mover* m = rt::create<Mover>(100, 10000);
    m->vspeed = GetParam().vspeed;
    m->gravity = GetParam().gravity;
    int rising = 0;
    for (int f = 0; f < 100; ++f) {
        double before = m->y;
        rig.frames(1);
        if (m->y < before) ++rising;
        else break;
    }
    EXPECT_EQ(rising, GetParam().rising_steps);
}

// The star with -4 and 0.25 rises for 16 steps; the dying hero with -18 and 1 for 18.
INSTANTIATE_TEST_SUITE_P(Figures, Motion, ::testing::Values(MotionCase{-4, 0.25, 16}, MotionCase{-18, 1, 18}));

}  // namespace

namespace {

struct stepper final : rt::Instance {
    int steps = 0;
    void on_step() override { ++steps; }
};

// The fixed time step: real time decides how many steps run, at the room's speed.
TEST(FixedStep, TickRunsTheStepsRealTimeRequiresAtTheRoomSpeed) {
    struct Case { double speed; double tick_ms; int ticks; int steps; int draws; } cases[] = {
        {60, 1000.0 / 60, 60, 60, 60},   // one step a display frame
        {30, 1000.0 / 60, 60, 30, 30},   // a 30-step room on a 60 Hz display
        {60, 1000.0 / 120, 120, 60, 60}, // a 120 Hz display
        {60, 100, 3, 12, 3},             // a stall is caught up, 4 steps a tick at most
    };
    for (const Case& c : cases) {
        test::Rig rig;
        rig.runtime.kinds().add<stepper>("stepper");
        rig.room(0, "timed", test::map({test::object(1, "stepper", 0, 0)},
                                       test::prop("speed", "int", std::to_string(static_cast<int>(c.speed)))));
        ASSERT_TRUE(rig.runtime.start());
        const int before = rig.backend.frames_presented();
        // A little over the tick, so that float sums never fall just short of a step.
        for (int t = 0; t < c.ticks; ++t) rig.runtime.tick(c.tick_ms + 1e-9);
        EXPECT_EQ(rt::first<stepper>()->steps, c.steps) << c.speed << " " << c.tick_ms;
        EXPECT_EQ(rig.backend.frames_presented() - before, c.draws) << c.speed << " " << c.tick_ms;
    }
}

}  // namespace

namespace {

// What the first key press handler does to its own instance.
enum class OnKey { nothing, change_kind, destroy };
OnKey g_on_key = OnKey::nothing;
std::vector<std::string> g_keys;

struct key_after final : rt::Instance {
    void on_key_press(int key) override { g_keys.push_back("after " + std::to_string(key)); }
    void on_any_key_press() override { g_keys.push_back("after any"); }
};

struct key_before final : rt::Instance {
    void on_key_press(int key) override {
        g_keys.push_back("before " + std::to_string(key));
        if (g_on_key == OnKey::change_kind) change_to<key_after>();
        if (g_on_key == OnKey::destroy) destroy();
    }
    void on_any_key_press() override { g_keys.push_back("before any"); }
};

// The keys of one step reach an instance one by one, then "any key"; what a handler did to
// the instance decides who gets the rest.
TEST(KeyEvents, TheRestOfAStepsKeysGoToWhatHoldsTheInstanceNow) {
    struct Case { OnKey on_key; std::vector<std::string> expected; };
    const Case cases[] = {
        {OnKey::nothing, {"before 37", "before 39", "before any"}},
        {OnKey::change_kind, {"before 37", "after 39", "after any"}},
        {OnKey::destroy, {"before 37"}},
    };
    for (const Case& c : cases) {
        test::Rig rig;
        rig.runtime.kinds().add<key_before>("key_before", {.sprite = "box16"});
        rig.runtime.kinds().add<key_after>("key_after", {.sprite = "box16"});
        rig.room(0, "keys", test::map({test::object(1, "key_before", 0, 0)}));
        ASSERT_TRUE(rig.runtime.start());
        g_on_key = c.on_key;
        g_keys.clear();
        rig.backend.key_down(37);
        rig.backend.key_down(39);
        rig.frames(1);
        EXPECT_EQ(g_keys, c.expected) << static_cast<int>(c.on_key);
    }
}

}  // namespace
