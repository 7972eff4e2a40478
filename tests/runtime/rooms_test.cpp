// Rooms: entry order, deferred requests (the last wins), restart, persistent
// rooms and instances, layers, views, and the Tiled loader's checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/runtime/rig.h"

namespace {

std::vector<std::string> g_log;

struct probe final : rt::Instance {
    int label = 0;
    std::string tag = "none";
    static void fields(rt::Fields& f) { f.add("label", &probe::set_label).add("tag", &probe::tag); }
    void set_label(int text) {
        label = text;
        g_log.push_back("fields " + tag + " label " + std::to_string(text));
    }
    void on_create() override {
        int others = rt::count<probe>();
        g_log.push_back("create " + tag + " sees " + std::to_string(others));
    }
    void on_room_start() override { g_log.push_back("room start " + tag); }
    void on_room_end() override { g_log.push_back("room end " + tag); }
    void on_destroy() override { g_log.push_back("destroy " + tag); }
    void on_clean_up() override { g_log.push_back("clean up " + tag); }
};

struct counter final : rt::Instance {
    int steps = 0;
    void on_step() override { ++steps; }
};

struct follower final : rt::Instance {};

// A mole-like family: the attack form turns into the dig form in its own create.
struct mole : rt::Instance {
    double dir = 1;
    static void fields(rt::Fields& f) { f.add("dir", &mole::dir); }
};
struct mole_dig final : mole {
    double depth_left = 0;  // where mole_attack keeps its own field
};
struct mole_attack final : mole {
    double rocks = 0;
    static void fields(rt::Fields& f) {
        mole::fields(f);
        f.add("rocks", &mole_attack::rocks);
    }
    void on_create() override { change_to<mole_dig>(); }
};

struct Rooms : ::testing::Test {
    test::Rig rig;
    void SetUp() override {
        g_log.clear();
        rig.backend.add_asset_dir(std::string(BRIXO_SOURCE_DIR) + "/tests/runtime/fixtures");
        rig.runtime.kinds().add<probe>("probe", {.sprite = "box16"});
        rig.runtime.kinds().add<counter>("counter");
        rig.runtime.kinds().add<follower>("follower", {.sprite = "box16"});
        rig.runtime.kinds().add<mole>("mole", {.sprite = "box16"});
        rig.runtime.kinds().add<mole_dig>("mole_dig", {.sprite = "box16"});
        rig.runtime.kinds().add<mole_attack>("mole_attack", {.sprite = "box16"});
        rt::room_add(0, "entry_order");
        rig.room(1, "plain", test::map({test::object(1, "counter", 0, 0)}));
        rig.room(2, "other", test::map({}));
        rt::room_add(-1, "bad_room");
    }
};

TEST_F(Rooms, EntryRunsCreateThenFieldsPerInstanceThenRoomCodeThenRoomStart) {
    rt::room_set_code("entry_order", [] {
        g_log.push_back("room code sees " + std::to_string(rt::count<probe>()));
    });
    ASSERT_TRUE(rig.runtime.start("entry_order"));
    // Every placed instance is registered before the first create runs.
    EXPECT_EQ(g_log, (std::vector<std::string>{"create none sees 3", "fields none label 136", "create none sees 3",
                                               "create none sees 3", "room code sees 3", "room start first",
                                               "room start second", "room start none"}));
    EXPECT_EQ(rt::room_name(), "entry_order");
    EXPECT_EQ(rt::room(), 0);
    EXPECT_EQ(rt::room_speed(), 30);
    EXPECT_EQ(rt::room_width(), 640);
    probe* first = rt::first<probe>();
    EXPECT_EQ(first->tag, "first");
    EXPECT_EQ(first->image_xscale, 2);   // 32 wide over a 16-px sprite
    EXPECT_EQ(first->image_yscale, 1);
    EXPECT_EQ(first->image_angle, -90);  // Tiled turns clockwise
    EXPECT_EQ(rt::instance_position<probe>(129, 33)->depth, -5);
    EXPECT_DOUBLE_EQ(rt::view().width, 320);
    EXPECT_TRUE(rt::log_messages().empty());
}

TEST_F(Rooms, FieldsGoToTheKindACreateHandlerChangedToOnlyWhereItHasThem) {
    rig.room(3, "moles", test::map({test::object(1, "mole_attack", 10, 10,
                                                 test::prop("rocks", "float", "7") + "," +
                                                     test::prop("dir", "int", "-1") + "," +
                                                     test::prop("image_xscale", "float", "-1"))}));
    ASSERT_TRUE(rig.runtime.start("moles"));
    mole_dig* m = rt::first<mole_dig>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(rt::exists<mole_attack>());
    EXPECT_EQ(m->dir, -1);           // the family's field
    EXPECT_EQ(m->image_xscale, -1);  // a built-in
    EXPECT_EQ(m->depth_left, 0);     // the attack form's own field has no place here
}

TEST_F(Rooms, LayersHideTheirTilesAndInstancesWhenToggled) {
    ASSERT_TRUE(rig.runtime.start("entry_order"));
    rig.frames(1);
    auto sprites_drawn = [&](int sprite) {
        int n = 0;
        for (const auto& c : rig.backend.last_frame()) n += c.kind == rt::DrawCommand::Kind::sprite && c.sprite == sprite;
        return n;
    };
    const int tiles = rt::sprite("tiles"), box = rt::sprite("box16");
    EXPECT_EQ(sprites_drawn(tiles), 2);  // the mirrored tile at column 19 lies outside the 320-px view
    EXPECT_EQ(sprites_drawn(box), 2);    // the probe on the hidden layer is not drawn
    EXPECT_FALSE(rt::layer_visible("Hidden"));
    rt::layer_set_visible("Hidden", true);
    rt::layer_set_visible("Tiles_1", false);
    rig.frames(1);
    EXPECT_EQ(sprites_drawn(tiles), 0);
    EXPECT_EQ(sprites_drawn(box), 3);
    EXPECT_TRUE(rt::layer_exists("Instances_1"));
    EXPECT_FALSE(rt::layer_exists("Nope"));
}

TEST_F(Rooms, RequestsWaitForTheEndOfTheFrameAndTheLastOneWins) {
    ASSERT_TRUE(rig.runtime.start("plain"));
    rt::room_goto("other");
    rt::room_goto(0);
    rt::room_goto(1);
    rt::room_goto("other");
    rig.runtime.step();
    EXPECT_EQ(rt::room_name(), "plain");  // not before the frame ends
    rig.runtime.draw();
    EXPECT_EQ(rt::room_name(), "other");
    rt::room_goto_next();
    rig.frames(1);
    EXPECT_EQ(rt::room_name(), "bad_room");
}

TEST_F(Rooms, LeavingRunsRoomEndAndCleanUpButNeverDestroy) {
    ASSERT_TRUE(rig.runtime.start("entry_order"));
    g_log.clear();
    rt::room_goto("plain");
    rig.frames(1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "room end first"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "clean up first"), 1);
    for (const auto& e : g_log) EXPECT_EQ(e.find("destroy"), std::string::npos) << e;
    EXPECT_FALSE(rt::exists<probe>());
}

TEST_F(Rooms, RestartRebuildsTheRoomFromItsFile) {
    ASSERT_TRUE(rig.runtime.start("plain"));
    rig.frames(3);
    rt::create<counter>(5, 5);
    EXPECT_EQ(rt::count<counter>(), 2);
    rt::room_restart();
    rig.frames(1);  // rebuilt at the end of this frame: the new counter has not stepped yet
    EXPECT_EQ(rt::count<counter>(), 1);
    EXPECT_EQ(rt::first<counter>()->steps, 0);
}

TEST_F(Rooms, APersistentRoomResumesAsItWasLeftAndPersistentInstancesTravel) {
    ASSERT_TRUE(rig.runtime.start("plain"));
    rig.frames(5);
    counter* c = rt::first<counter>();
    const rt::Id id = c->id();
    c->x = 77;
    auto* traveller = rt::create<probe>(0, 0);
    traveller->persistent = true;
    traveller->tag = "traveller";
    rt::deactivate(*traveller);  // persistent instances survive even while deactivated
    rt::view1().x = -400;         // a scroll offset the room keeps while away
    rt::room_set_persistent(true);
    rt::room_goto("other");
    rig.frames(2);
    EXPECT_FALSE(rt::exists(id));
    EXPECT_EQ(rt::view1().x, 0) << "a fresh room starts unscrolled";
    EXPECT_EQ(rt::world().find_any(traveller->id()), traveller);
    rt::activate_all();
    EXPECT_TRUE(rt::exists<probe>());
    rt::room_goto("plain");
    rig.frames(1);
    counter* back = rt::find<counter>(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 77);
    EXPECT_EQ(rt::view1().x, -400);
    EXPECT_EQ(back->steps, 6);  // 5 frames, and the frame that left: no re-creation
    EXPECT_EQ(rt::count<counter>(), 1);
    EXPECT_TRUE(rt::exists<probe>());
    // Restart drops the saved state.
    rt::room_restart();
    rig.frames(1);
    EXPECT_EQ(rt::first<counter>()->steps, 0);
    EXPECT_EQ(rt::first<counter>()->x, 0);
}

TEST_F(Rooms, LoadErrorsNameTheRoomTheObjectAndTheProblem) {
    rt::set_log_quiet(true);
    ASSERT_TRUE(rig.runtime.start("bad_room"));
    rt::set_log_quiet(false);
    const std::vector<std::string> expected = {
        "room bad_room, object 2: unknown kind \"prob\"",
        "room bad_room, object 3: unknown field \"lable\" of kind \"probe\"",
        "room bad_room, object 4: field \"tag\": wrong type int, expected string",
        "room bad_room, object 5: field \"label\": wrong type string, expected int",
        "room bad_room, object 6: field \"label\": wrong type float, expected int",
    };
    EXPECT_EQ(rt::log_messages(), expected);
    EXPECT_EQ(rt::count<probe>(), 5);  // the bad objects' other data still loads; the unknown kind is skipped
}

TEST_F(Rooms, BrokenFilesAreReportedNotFatal) {
    struct Case { const char* text; const char* error; } cases[] = {
        {"{not json", "room broken: not a JSON map"},
        {R"({"width":1,"height":1,"tilewidth":1,"tileheight":1})", "room broken: no layers"},
        {R"({"width":1,"height":1,"tilewidth":1,"tileheight":1,"tilesets":[{"firstgid":1,"source":"x.tsj"}],"layers":[]})",
         "room broken: external tileset \"x.tsj\": embed tilesets"},
        {R"({"width":1,"height":1,"tilewidth":1,"tileheight":1,"properties":[{"name":"speed","type":"string","value":"fast"}],"layers":[]})",
         "room broken: map property \"speed\" must be a number"},
    };
    for (const Case& c : cases) {
        rt::RoomLoadResult r = rt::load_room("broken", c.text, rig.runtime.kinds(), rig.runtime.sprites());
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.errors[0].text(), c.error);
    }
}

TEST_F(Rooms, ViewZeroFollowsItsTargetInsideTheBorderClampedToTheRoom) {
    rig.room(3, "wide", test::map({test::object(1, "follower", 100, 100)},
                                  test::prop("view_enabled", "bool", "true") + "," +
                                      test::prop("view_w", "float", "400") + "," + test::prop("view_h", "float", "300") +
                                      "," + test::prop("view_border_x", "float", "150") + "," +
                                      test::prop("view_border_y", "float", "100") + "," +
                                      test::prop("view_follow", "string", "\"follower\""),
                                  100, 20));
    ASSERT_TRUE(rig.runtime.start("wide"));
    follower* f = rt::first<follower>();
    struct Step { double x, y, view_x, view_y; } steps[] = {
        {100, 100, 0, 0},       // clamped at the room's top left
        {300, 100, 50, 0},      // 150 from the right edge
        {1000, 500, 750, 300},  // 150 / 100 from the right and bottom
        {900, 500, 750, 300},   // inside the border: no move
        {3190, 630, 2800, 340}, // clamped at the room's right and bottom (3200 x 640)
    };
    for (const Step& s : steps) {
        f->x = s.x;
        f->y = s.y;
        rig.frames(1);
        EXPECT_DOUBLE_EQ(rt::view().x, s.view_x) << s.x;
        EXPECT_DOUBLE_EQ(rt::view().y, s.view_y) << s.y;
    }
    rt::view1().x = -200;  // view 1 is only a stored offset
    rig.frames(1);
    EXPECT_EQ(rt::view1().x, -200);
}

}  // namespace
