// Where the runtime's modules meet inside the frame: input sampled at the
// frame's start, virtual keys gone with their room, portal answers between
// frames, saves stored when the runtime ends, particle systems and tile layers
// among the instances by depth, view 0 filling the application surface for
// drawing and the pointer alike, and collision pairs whose member died earlier
// in the phase. Last, one room file run with all of it at once.
#include <gtest/gtest.h>

#include "tests/runtime/rig.h"

namespace {

// Drives a whole runtime on the headless backend, frame by frame, and checks the order in which
// its modules acted. The small instance kinds write what happens to them into g_log, and a test
// compares that list, or the backend's recorded draw commands, after stepping some frames. Kinds
// and rooms must be registered before the runtime starts, and input given between frames is seen
// by the next one. The two tests without the Seams fixture set up their own runtime and look at
// the stored file instead of the log.
std::vector<std::string> g_log;

struct listener final : rt::Instance {
    void on_key_press(int key) override { g_log.push_back("press " + std::to_string(key)); }
    void on_key_release(int key) override { g_log.push_back("release " + std::to_string(key)); }
    void on_left_press() override { g_log.push_back("left press"); }
};

struct painter final : rt::Instance {};

struct coin final : rt::Instance {};

struct collector final : rt::Instance {
    // The handler's parameter type names the other kind of the pair, so changing coin& in on_coin
    // also changes what a collector collides with.
    static void collisions(rt::Collisions& c) { c.add(&collector::on_coin); }
    void on_coin(coin& c) {
        g_log.push_back("collect " + std::to_string(c.id()));
        // Destroying the coin inside the handler, while the collision phase is still running, is
        // what leaves a second collector with a pair whose member is gone.
        c.destroy();
    }
};

struct Seams : ::testing::Test {
    test::Rig rig;
    void SetUp() override {
        // The log is a global that outlives each fixture, so lines of an earlier test in the same
        // process would otherwise show up in this one.
        g_log.clear();
        auto& k = rig.runtime.kinds();
        k.add<listener>("listener", {.sprite = "box16"});
        k.add<painter>("painter", {.sprite = "box16"});
        k.add<coin>("coin", {.sprite = "box16"});
        k.add<collector>("collector", {.sprite = "box16"});
        rig.room(0, "first", test::map({test::object(1, "listener", 0, 0)}));
        // The second room has a listener of its own, so a release that comes after the room change
        // still finds an instance to log it.
        rig.room(1, "second", test::map({test::object(1, "listener", 0, 0)}));
    }
};

TEST_F(Seams, SimulatedKeysRaiseTheirEventsAtTheNextFramesSampling) {
    ASSERT_TRUE(rig.runtime.start("first"));
    rt::input().simulate_press(39);
    EXPECT_FALSE(rt::input().key_held(39)) << "latched until the next sampling";
    rig.frames(1);
    rt::input().simulate_press(39);  // already down: no fresh press
    rig.frames(1);
    rt::input().simulate_press(32);
    rt::input().simulate_release(32);  // a tap within one step still presses once
    rig.frames(1);
    // The first frame logs press 39, the second nothing, the third press 32 and release 32. Key 39
    // is never released, so no release line for it may appear.
    EXPECT_EQ(g_log, (std::vector<std::string>{"press 39", "press 32", "release 32"}));
}

TEST_F(Seams, VirtualKeysGoWithTheirRoom) {
    ASSERT_TRUE(rig.runtime.start("first"));
    // The key's area starts at 0, 600 and measures 200 by 120, so the touch at 100, 650 lies
    // inside it and holds key 37.
    rt::input().add_virtual_key(0, 600, 200, 120, 37);
    rig.backend.touch_down(1, 100, 650);
    rig.frames(1);
    EXPECT_TRUE(rt::input().key_held(37));
    // The change of room happens within the next frame, which also removes the key. The release
    // follows one frame later, at the next sampling, though the finger is never lifted.
    rt::room_goto("second");
    rig.frames(1);
    EXPECT_EQ(rt::input().virtual_key_count(), 0);
    rig.frames(1);
    EXPECT_FALSE(rt::input().key_held(37)) << "the finger still lies where the key was";
    EXPECT_EQ(g_log, (std::vector<std::string>{"press 37", "release 37"}));
}

TEST_F(Seams, PortalAnswersArriveAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(rig.runtime.start("first"));
    std::vector<int64_t> answered_in;
    // Notes the frame in which each answer arrives, so both a late answer and a repeated one would
    // change the list.
    rt::portal().set_handler([&](const rt::PortalAnswer&) { answered_in.push_back(rig.runtime.frame()); });
    rt::portal().rewarded_break_coins();
    EXPECT_TRUE(answered_in.empty()) << "never inside the call that asked";
    rig.frames(1);
    rt::portal().commercial_break();
    rig.frames(2);
    // The first request comes before any frame has run and is answered in frame 0. The second
    // comes after one frame and is answered in frame 1, and the extra frame shows that no answer
    // is given twice.
    EXPECT_EQ(answered_in, (std::vector<int64_t>{0, 1}));
}

TEST(SeamsShutdown, WritesNotYetClosedAreStoredWhenTheRuntimeEnds) {
    rt::HeadlessBackend backend;
    {
        // The runtime lives in an inner scope so that it ends before the backend is examined.
        // Nothing closes the ini document, so only the runtime's end can bring the value to
        // storage.
        rt::Runtime runtime(backend);
        rt::ini().open("gamedata.ini");
        rt::ini().write_real("save1", "money", 250);
    }
    ASSERT_TRUE(backend.load_file("gamedata.ini").has_value());
    EXPECT_NE(backend.load_file("gamedata.ini")->find("money=\"250\""), std::string::npos);
}

TEST_F(Seams, ParticleSystemsAndTileLayersDrawAmongTheInstancesByDepth) {
    // The text lacks its closing brace, which is added where the room is built. The data has a
    // single entry, so the layer contributes exactly one sprite command.
    const std::string tiles = R"({"type":"tilelayer","name":"Tiles_1","visible":true,"width":40,"height":25,)"
                              R"("properties":[{"name":"depth","type":"int","value":5}],"data":[1])";
    rig.room(2, "layers", test::map({}, "", 40, 25, tiles + "}"));
    ASSERT_TRUE(rig.runtime.start("layers"));
    // Greater depth is drawn first: painter 10, tiles 5, particles 0, painter -10. The painters
    // are created one after the other, so drawing in order of creation would put both boxes side
    // by side and fail.
    rt::create<painter>(0, 0)->depth = -10;
    rt::create<painter>(16, 0)->depth = 10;
    rt::Particles& p = rt::particles();
    const int system = p.system_create(0);
    const int type = p.type_create();
    p.type(type).sprite = rt::sprite("anim10");
    p.burst(system, type, 50, 50, 1);
    rig.frames(1);
    std::vector<int> order;
    for (const rt::DrawCommand& c : rig.backend.last_frame())
        if (c.kind == rt::DrawCommand::Kind::sprite) order.push_back(c.sprite);
    const int box = rt::sprite("box16");
    EXPECT_EQ(order, (std::vector<int>{box, rt::sprite("tiles"), rt::sprite("anim10"), box}));
    p.system_destroy(system);
}

TEST_F(Seams, ViewZeroFillsTheSurfaceForDrawingAndForThePointer) {
    rig.room(2, "zoomed", test::map({test::object(1, "listener", 96, 48)},
                                    test::prop("view_enabled", "bool", "true") + "," +
                                        test::prop("view_w", "float", "600") + "," + test::prop("view_h", "float", "360")));
    ASSERT_TRUE(rig.runtime.start("zoomed"));
    // The 1200 x 720 surface shows a 600 x 360 view: everything at twice the size.
    rig.backend.mouse_down(0, 200, 100);  // room 100, 50: inside the listener's box
    rig.frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"left press"}));
    EXPECT_DOUBLE_EQ(rt::input().mouse_room_x(), 100);
    // This has to stop the test on failure, because the next line takes the first command without
    // looking whether there is one.
    ASSERT_EQ(rig.backend.last_frame().size(), 1u);
    const rt::DrawCommand& c = rig.backend.last_frame()[0];
    // Drawing doubles what the pointer halves: with the view at the room's origin, the listener at
    // 96, 48 lands on the surface at 192, 96.
    EXPECT_DOUBLE_EQ(c.x, 192);
    EXPECT_DOUBLE_EQ(c.y, 96);
    EXPECT_DOUBLE_EQ(c.xscale, 2);
    EXPECT_DOUBLE_EQ(c.yscale, 2);
}

TEST_F(Seams, ACollisionPairIsSkippedWhenItsMemberDiedEarlierInThePhase) {
    ASSERT_TRUE(rig.runtime.start("first"));
    // Collectors at 0 and 4 and coins at 8 and 12 are at most 12 px apart, so with 16 px boxes
    // each collector overlaps both coins. That makes four pairs, of which only two may reach the
    // handler.
    rt::create<collector>(0, 100);
    rt::create<collector>(4, 100);
    const rt::Id a = rt::create<coin>(8, 100)->id();
    const rt::Id b = rt::create<coin>(12, 100)->id();
    rig.frames(1);
    // The first collector takes both coins; the second finds none left.
    EXPECT_EQ(g_log, (std::vector<std::string>{"collect " + std::to_string(a), "collect " + std::to_string(b)}));
    EXPECT_EQ(rt::count<coin>(), 0);
}

// A room file run headless with placed instances, alarms, collisions, input and the save file.
struct pad_player final : rt::Instance {
    double money = 0;
    static void fields(rt::Fields& f) { f.add("money", &pad_player::money); }
    static void collisions(rt::Collisions& c) { c.add(&pad_player::on_coin); }
    void on_create() override {
        rt::ini().open("gamedata.ini");
        // The fallback 0 covers the first run, when there is no save file yet.
        money = rt::ini().read_real("save1", "money", 0);
        rt::ini().close();
        alarm[0] = 3;
    }
    // The alarm comes before the movement of its frame, so the third frame already moves the
    // player: 20 moving frames of 4 px end at x 80.
    void on_alarm(int) override { hspeed = 4; }  // starts walking after three steps
    void on_key_press(int key) override {
        if (key == 32) vspeed = -2;
    }
    void on_coin(coin& c) {
        c.destroy();
        money += 10;
        rt::ini().open("gamedata.ini");
        // Writes the running total after each coin, not the gain. Starting from 40, the file holds
        // 50 after the first coin and 60 after the second.
        rt::ini().write_real("save1", "money", money);
        rt::ini().close();
    }
};

TEST(SeamsRoomRun, APlacedRoomRunsWithAlarmsCollisionsInputAndTheSave) {
    // The first pass has no save file and the second starts from 40. Each pass has its own rig, so
    // nothing carries over.
    for (double saved : {0.0, 40.0}) {
        test::Rig rig;
        rig.runtime.kinds().add<pad_player>("pad_player", {.sprite = "box16"});
        rig.runtime.kinds().add<coin>("coin", {.sprite = "box16"});
        // The file must be there before the start, because the player reads it on creation. The
        // value is given without quotes here, while the check at the end looks for the quoted form
        // the store writes.
        if (saved > 0) ASSERT_TRUE(rig.backend.save_file("gamedata.ini", "[save1]\nmoney=" + rt::number_text(saved)));
        rig.room(0, "run", test::map({test::object(1, "pad_player", 0, 64), test::object(2, "coin", 40, 64),
                                      test::object(3, "coin", 80, 64)}));
        ASSERT_TRUE(rig.runtime.start());
        rig.frames(2);
        EXPECT_EQ(rt::first<pad_player>()->x, 0) << "waits for its alarm";
        rig.frames(20);  // 4 px a step from the third frame on
        EXPECT_EQ(rt::first<pad_player>()->x, 80);
        EXPECT_EQ(rt::count<coin>(), 0);
        rig.backend.key_down(32);
        rig.frames(1);
        // One frame after the press the player has moved from 64 to 62, so the new vspeed already
        // counts in the frame that raised the key event.
        EXPECT_EQ(rt::first<pad_player>()->y, 62);
        EXPECT_EQ(rt::first<pad_player>()->money, saved + 20);
        EXPECT_NE(rig.backend.files().at("gamedata.ini").find("money=\"" + rt::number_text(saved + 20) + "\""),
                  std::string::npos);
    }
}

}  // namespace
