// Rooms: entry order, deferred requests (the last wins), restart, persistent
// rooms and instances, layers, views, and the Tiled loader's checks, limits and
// its answers to malformed files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "tests/runtime/rig.h"

namespace {

// Enters rooms written as Tiled JSON and checks what the game then finds: the order of handlers,
// layers, views, kept rooms and load errors. Tests of a running game go through start or room_goto
// and run frames, since a requested change waits for the end of a frame; tests of the loader call
// load_room and look at the room and errors it returns. probe logs its handlers to g_log, which
// SetUp clears, and counter counts its steps, which tells a rebuilt instance from a kept one.
std::vector<std::string> g_log;

struct probe final : rt::Instance {
    int label = 0;
    // Stays "none" until the room's field is applied, so a log entry shows whether its handler ran
    // before or after that.
    std::string tag = "none";
    // label is bound to the method and leaves a log entry when it is set; tag is bound to the
    // member and leaves none.
    static void fields(rt::Fields& f) { f.add("label", &probe::set_label).add("tag", &probe::tag); }
    void set_label(int text) {
        label = text;
        g_log.push_back("fields " + tag + " label " + std::to_string(text));
    }
    void on_create() override {
        // Counts this probe as well, so three placed probes report 3 if all of them are registered
        // before the first create.
        int others = rt::count<probe>();
        g_log.push_back("create " + tag + " sees " + std::to_string(others));
    }
    void on_room_start() override { g_log.push_back("room start " + tag); }
    void on_room_end() override { g_log.push_back("room end " + tag); }
    void on_destroy() override { g_log.push_back("destroy " + tag); }
    void on_clean_up() override { g_log.push_back("clean up " + tag); }
};

struct counter final : rt::Instance {
    // Starts at 0 in a rebuilt instance and goes on counting in one that was kept.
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
        // The child's fields hides the parent's, so mole_attack would not declare dir without this
        // call.
        mole::fields(f);
        f.add("rocks", &mole_attack::rocks);
    }
    // Create runs before the room's fields are applied, so by then the instance is already a
    // mole_dig.
    void on_create() override { change_to<mole_dig>(); }
};

struct Rooms : ::testing::Test {
    test::Rig rig;
    void SetUp() override {
        g_log.clear();
        // entry_order and bad_room are read from files in this directory; plain and other are
        // built from text below.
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
    // Has to be set before the start, because the code runs during entry, after the last create
    // and before the first room start.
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
    // The three properties cover the three outcomes: rocks belongs to mole_attack alone and is
    // dropped, dir belongs to the family and image_xscale to every instance, so both are set on
    // the mole_dig.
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
    // Counts the commands of the last drawn frame, so a change of visibility shows only after
    // another frame has run.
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
    // Four requests in one frame, by name and by number; the first three must leave no trace.
    rt::room_goto("other");
    rt::room_goto(0);
    rt::room_goto(1);
    rt::room_goto("other");
    // step and draw are called separately to look at the room between them: the change comes with
    // the end of the frame, after the drawing.
    rig.runtime.step();
    EXPECT_EQ(rt::room_name(), "plain");  // not before the frame ends
    rig.runtime.draw();
    EXPECT_EQ(rt::room_name(), "other");
    // From other the next room is bad_room, which was registered after it although its number is
    // -1.
    rt::room_goto_next();
    rig.frames(1);
    EXPECT_EQ(rt::room_name(), "bad_room");
}

TEST_F(Rooms, LeavingRunsRoomEndAndCleanUpButNeverDestroy) {
    ASSERT_TRUE(rig.runtime.start("entry_order"));
    g_log.clear();
    rt::room_goto("plain");
    rig.frames(1);
    // Exactly one entry each: a probe that was told twice would fail as well as one that was never
    // told.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "room end first"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "clean up first"), 1);
    for (const auto& e : g_log) EXPECT_EQ(e.find("destroy"), std::string::npos) << e;
    EXPECT_FALSE(rt::exists<probe>());
}

TEST_F(Rooms, RestartRebuildsTheRoomFromItsFile) {
    ASSERT_TRUE(rig.runtime.start("plain"));
    // Three frames and an extra counter alter the room, so a rebuild shows in both numbers: the
    // count returns from 2 to 1 and steps from 3 to 0.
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
    // Neither the file nor a new counter has this value, so finding it later proves that the same
    // state came back.
    c->x = 77;
    auto* traveller = rt::create<probe>(0, 0);
    // Two kinds of persistence meet here. This flag makes the probe travel along, while the
    // counter has no such flag and is kept by the persistent room it stays in.
    traveller->persistent = true;
    traveller->tag = "traveller";
    rt::deactivate(*traveller);  // persistent instances survive even while deactivated
    rt::view1().x = -400;         // a scroll offset the room keeps while away
    // Applies to the current room, so it has to be called before that room is left.
    rt::room_set_persistent(true);
    rt::room_goto("other");
    rig.frames(2);
    EXPECT_FALSE(rt::exists(id));
    EXPECT_EQ(rt::view1().x, 0) << "a fresh room starts unscrolled";
    // find_any also finds deactivated instances, which exists does not. The equal pointer shows
    // that the traveller was moved and not copied.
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
    // x is back at the file's 0 and not at the 77 the kept room held.
    EXPECT_EQ(rt::first<counter>()->x, 0);
}

TEST_F(Rooms, LoadErrorsNameTheRoomTheObjectAndTheProblem) {
    // Silences the output only; the messages are still collected, which the comparison below
    // relies on.
    rt::set_log_quiet(true);
    // The start succeeds: errors in single objects are reported but do not refuse the room.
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
        // Stops the test here if nothing was reported, because errors[0] would not exist.
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.errors[0].text(), c.error);
    }
}

// A small sound room to break: a tile layer with one tile and two probes.
nlohmann::json two_probe_room() {
    // The cases reach into this room by position: layers[0] holds the tiles and layers[1] the
    // objects, of which only the first has a property. Moving any of these makes the changes hit
    // something else.
    return nlohmann::json::parse(R"({"type":"map","width":10,"height":10,"tilewidth":32,"tileheight":32,
        "tilesets":[{"firstgid":1,"name":"tiles","tilecount":4}],
        "layers":[{"type":"tilelayer","name":"Tiles","width":2,"height":1,"data":[1,0]},
                  {"type":"objectgroup","name":"Things","visible":true,"objects":[
                      {"id":1,"type":"probe","x":10,"y":20,"properties":[{"name":"tag","type":"string","value":"a"}]},
                      {"id":2,"type":"probe","x":30,"y":40}]}]})");
}

struct BrokenRoom {
    const char* what;
    // Edits one copy of two_probe_room in place before it is loaded.
    std::function<void(nlohmann::json&)> change;
    std::string error;  // the first one reported
    // How much must still load out of two instances and two layers.
    size_t instances, layers;
};

// Builds a new copy of the sound room for each case, breaks it and passes it on as text, so it
// goes through the parser like a file. A failed ASSERT leaves only this function, and the caller's
// loop goes on with the next case.
void expect_loads_the_rest(rt::Runtime& runtime, const BrokenRoom& c) {
    nlohmann::json room = two_probe_room();
    c.change(room);
    rt::RoomLoadResult r = rt::load_room("broken", room.dump(), runtime.kinds(), runtime.sprites());
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.errors[0].text(), c.error) << c.what;
    EXPECT_EQ(r.room.instances.size(), c.instances) << c.what;
    EXPECT_EQ(r.room.layers.size(), c.layers) << c.what;
}

TEST_F(Rooms, AWrongJsonTypeSkipsWhatItBreaksAndTheRestLoads) {
    // Yields a function that looks up object n in whatever map it is given, because each case
    // changes its own copy. The written return type matters: a deduced one would return a copy of
    // the object, and the change would be lost.
    auto object = [](int n) { return [n](nlohmann::json& m) -> nlohmann::json& { return m["layers"][1]["objects"][n]; }; };
    auto first = object(0);
    // The two counts depend on what was broken. A wrong x, id, type or class costs the object and
    // leaves one instance; a wrong width, rotation, gid or property keeps both. An "objects" value
    // that is not a list leaves none, and a layer without a readable type is dropped and leaves
    // one layer. The outer braces around a property make a list that holds one object.
    const BrokenRoom cases[] = {
        {"layer visible", [](auto& m) { m["layers"][1]["visible"] = 1; },
         "room broken: layer \"Things\": \"visible\" must be a bool", 2, 2},
        {"layer name", [](auto& m) { m["layers"][1]["name"] = 5; }, "room broken: a layer: \"name\" must be a string", 2, 2},
        {"layer type", [](auto& m) { m["layers"][0]["type"] = 7; },
         "room broken: layer \"Tiles\": \"type\" must be a string", 2, 1},
        {"layer not an object", [](auto& m) { m["layers"][0] = 5; }, "room broken: a layer is not an object", 2, 1},
        {"layer objects", [](auto& m) { m["layers"][1]["objects"] = "none"; },
         "room broken: layer \"Things\": \"objects\" must be a list", 0, 2},
        {"layer property", [](auto& m) { m["layers"][0]["properties"] = {{{"name", "depth"}, {"value", "deep"}}}; },
         "room broken: layer \"Tiles\": the property \"depth\" must be a number", 2, 2},
        {"tile cell", [](auto& m) { m["layers"][0]["data"][0] = "1"; },
         "room broken: tile layer \"Tiles\": cell 0 is not a tile id", 2, 2},
        {"tile layer width", [](auto& m) { m["layers"][0]["width"] = "2"; },
         "room broken: tile layer \"Tiles\": \"width\" must be a whole number from 0 to 100000", 2, 2},
        {"object x", [=](auto& m) { first(m)["x"] = "ten"; }, "room broken, object 1: \"x\" must be a number", 1, 2},
        {"object id", [=](auto& m) { first(m)["id"] = "one"; },
         "room broken: layer \"Things\": \"id\" must be a whole number from 0 to 2147483647", 1, 2},
        {"object type", [=](auto& m) { first(m)["type"] = 3; }, "room broken, object 1: \"type\" must be a string", 1, 2},
        {"object class", [=](auto& m) { first(m)["class"] = nullptr; }, "room broken, object 1: \"class\" must be a string", 1, 2},
        {"object width", [=](auto& m) { first(m)["width"] = "wide"; }, "room broken, object 1: \"width\" must be a number", 2, 2},
        {"object rotation", [=](auto& m) { first(m)["rotation"] = true; },
         "room broken, object 1: \"rotation\" must be a number", 2, 2},
        {"object gid", [=](auto& m) { first(m)["gid"] = "x"; }, "room broken, object 1: \"gid\" must be a tile id", 2, 2},
        {"object not an object", [=](auto& m) { first(m) = 5; },
         "room broken: layer \"Things\": an object is not an object", 1, 2},
        {"property name", [=](auto& m) { first(m)["properties"][0]["name"] = 3; },
         "room broken, object 1: unknown field \"\" of kind \"probe\"", 2, 2},
        {"property type", [=](auto& m) { first(m)["properties"][0]["type"] = 5; },
         "room broken, object 1: field \"tag\": unsupported value of type \"\"", 2, 2},
        {"property not an object", [=](auto& m) { first(m)["properties"][0] = 5; },
         "room broken, object 1: a property is not an object", 2, 2},
        {"map tile width", [](auto& m) { m["tilewidth"] = "32"; },
         "room broken: \"tilewidth\" must be a whole number from 0 to 2147483647", 2, 2},
        {"tileset first id", [](auto& m) { m["tilesets"][0]["firstgid"] = "1"; },
         "room broken: tileset \"tiles\": \"firstgid\" must be a whole number from 1 to 268435455", 2, 2},
        {"tileset name", [](auto& m) { m["tilesets"][0]["name"] = 3; }, "room broken: tileset: \"name\" must be a string", 2, 2},
        {"tileset not an object", [](auto& m) { m["tilesets"][0] = 3; }, "room broken: a tileset is not an object", 2, 2},
        {"map property name", [](auto& m) { m["properties"] = {{{"name", 1}, {"value", 2}}}; },
         "room broken: unknown map property \"\"", 2, 2},
        {"map property type", [](auto& m) { m["properties"] = {{{"name", "speed"}, {"type", 1}, {"value", 2}}}; },
         "room broken: map property \"speed\" must be a number", 2, 2},
        {"map property not an object", [](auto& m) { m["properties"] = {5}; },
         "room broken: a map property is not an object", 2, 2},
    };
    for (const BrokenRoom& c : cases) expect_loads_the_rest(rig.runtime, c);
}

TEST_F(Rooms, ColoursAreReadOnlyFromWellFormedHex) {
    // Text is read as #RRGGBB or #AARRGGBB and stored with blue in the high byte, so #FF0000 gives
    // 0x0000FF and #00ff80 gives 0x80FF00; the alpha in #80FF0000 is dropped. The forms with a
    // sign or a blank are listed because the usual number parsers would accept them. An empty
    // optional marks a text that must be refused.
    struct Case { const char* text; std::optional<uint32_t> colour; } cases[] = {
        {"#FF0000", 0x0000FFu}, {"#80FF0000", 0x0000FFu}, {"#00ff80", 0x80FF00u},
        {"#GG0000", {}}, {"#-12345", {}}, {"# 12345", {}}, {"#+12345", {}}, {"#XX00FF00", {}}, {"FF0000", {}}, {"#FFF", {}},
    };
    for (const Case& c : cases) {
        // dump adds the quotes that the JSON value needs.
        std::string text = test::map({}, test::prop("background", "color", nlohmann::json(c.text).dump()));
        rt::RoomLoadResult r = rt::load_room("tint", text, rig.runtime.kinds(), rig.runtime.sprites());
        if (c.colour) {
            EXPECT_TRUE(r.ok()) << c.text;
            EXPECT_EQ(r.room.background, *c.colour) << c.text;
        } else {
            ASSERT_EQ(r.errors.size(), 1u) << c.text;
            EXPECT_EQ(r.errors[0].text(), "room tint: map property \"background\" must be a color") << c.text;
        }
    }
}

TEST_F(Rooms, NumbersBeyondTheirRangeAreRefusedNotCast) {
    auto first = [](nlohmann::json& m) -> nlohmann::json& { return m["layers"][1]["objects"][0]; };
    // In C++, converting a double to an integer type that cannot hold it is undefined, so the
    // range has to be checked on the original number. 1 << 40 and 1 << 33 fit in 64 bits but would
    // become 0 if cut to 32, and UINT64_MAX would become -1 as a signed number; such values would
    // pass unnoticed.
    const BrokenRoom cases[] = {
        {"map width", [](auto& m) { m["width"] = 1e300; },
         "room broken: \"width\" must be a whole number from 0 to 2147483647", 2, 2},
        {"tile height", [](auto& m) { m["tileheight"] = -1e300; },
         "room broken: \"tileheight\" must be a whole number from 0 to 2147483647", 2, 2},
        {"port width", [](auto& m) { m["properties"] = {{{"name", "port_w"}, {"type", "float"}, {"value", 1e300}}}; },
         "room broken: map property \"port_w\" must be from 0 to 16384", 2, 2},
        {"port height", [](auto& m) { m["properties"] = {{{"name", "port_h"}, {"type", "int"}, {"value", 1LL << 40}}}; },
         "room broken: map property \"port_h\" must be from 0 to 16384", 2, 2},
        {"first tile id", [](auto& m) { m["tilesets"][0]["firstgid"] = 1e300; },
         "room broken: tileset \"tiles\": \"firstgid\" must be a whole number from 1 to 268435455", 2, 2},
        {"tile count", [](auto& m) { m["tilesets"][0]["tilecount"] = 1e300; },
         "room broken: tileset \"tiles\": \"tilecount\" must be a whole number from 0 to 2147483647", 2, 2},
        {"tile layer width", [](auto& m) { m["layers"][0]["width"] = 1e300; },
         "room broken: tile layer \"Tiles\": \"width\" must be a whole number from 0 to 100000", 2, 2},
        {"tile id past 32 bits", [](auto& m) { m["layers"][0]["data"][0] = 1ULL << 33; },
         "room broken: tile layer \"Tiles\": cell 0 is not a tile id", 2, 2},
        {"fractional tile id", [](auto& m) { m["layers"][0]["data"][0] = 1.5; },
         "room broken: tile layer \"Tiles\": cell 0 is not a tile id", 2, 2},
        {"object id", [=](auto& m) { first(m)["id"] = 1e300; },
         "room broken: layer \"Things\": \"id\" must be a whole number from 0 to 2147483647", 1, 2},
        {"int property past 64 bits", [=](auto& m) { first(m)["properties"][0] = {{"name", "tag"}, {"type", "int"}, {"value", UINT64_MAX}}; },
         "room broken, object 1: field \"tag\": unsupported value of type \"int\"", 2, 2},
    };
    for (const BrokenRoom& c : cases) expect_loads_the_rest(rig.runtime, c);
}

TEST_F(Rooms, AnIntFieldBeyondTheIntRangeIsReportedAndKeepsItsValue) {
    // Each value gets a room of its own, far10 to far12, so no start meets the file of an earlier
    // pass.
    int number = 10;
    // The texts go into the JSON as bare numbers. 2147483648 is the first whole number above the
    // int range.
    for (const char* value : {"1e300", "-3e9", "2147483648"}) {
        const std::string name = "far" + std::to_string(number);
        // number goes up only after the name was built from it, so room 10 is far10. label is set
        // through a method and alarm0 is built in, so both ways of setting an int are covered.
        rig.room(number++, name, test::map({test::object(1, "probe", 0, 0, test::prop("label", "float", value)),
                                            test::object(2, "probe", 0, 0, test::prop("alarm0", "float", value))}));
        rt::clear_log();
        rt::set_log_quiet(true);
        ASSERT_TRUE(rig.runtime.start(name)) << value;
        rt::set_log_quiet(false);
        const std::vector<std::string> expected = {"room " + name + ", object 1: field \"label\": beyond the int range",
                                                   "room " + name + ", object 2: field \"alarm0\": beyond the int range"};
        EXPECT_EQ(rt::log_messages(), expected) << value;
        std::vector<probe*> probes;
        rt::each<probe>([&](probe& p) { probes.push_back(&p); });
        ASSERT_EQ(probes.size(), 2u);
        // 0 is the initial label, so set_label was not called with a cut-down value; -1 is an
        // alarm that is not set.
        EXPECT_EQ(probes[0]->label, 0) << value;
        EXPECT_EQ(probes[1]->alarm[0], -1) << value;
    }
}

// Deeply nested groups: `depth` group layers around one object layer.
std::string nested_room(int depth) {
    std::string open, close;
    // The comma makes both appends the body of the loop, so each pass adds one opening and the
    // closing that belongs to it.
    for (int i = 0; i < depth; ++i) open += R"({"type":"group","name":"g","layers":[)", close += "]}";
    return R"({"width":10,"height":10,"tilewidth":32,"tileheight":32,"layers":[)" + open +
           R"({"type":"objectgroup","name":"deep","objects":[]})" + close + "]}";
}

TEST_F(Rooms, RoomsBeyondTheLimitsAreRefusedWhole) {
    std::string many = "[";
    // One object more than the limit allows. The first has no comma before it, which keeps the
    // list valid JSON, so only its length can be refused.
    for (int i = 1; i <= 100001; ++i) many += i > 1 ? R"(,{"type":"counter"})" : R"({"type":"counter"})";
    many += "]";
    // test::map uses tiles of 32 px. 3125 of them make 100000 px, which a side may have, but the
    // square then covers 10000000000 px^2, ten times the allowed area, so this case tests the area
    // alone. 33 groups is the first depth past the limit, and 10000 lies far beyond it.
    struct Case { const char* what; std::string text, error; } cases[] = {
        {"100000 x 100000 tiles", test::map({}, "", 100000, 100000),
         "room huge: room size 3200000 x 3200000 px is beyond the limit (100000 px a side, 1000000000 px^2)"},
        {"a square of 100000 px", test::map({}, "", 3125, 3125),
         "room huge: room size 100000 x 100000 px is beyond the limit (100000 px a side, 1000000000 px^2)"},
        {"huge tiles", R"({"width":1,"height":1,"tilewidth":5000,"tileheight":32,"layers":[]})",
         "room huge: tile size 5000 x 32 px is beyond the limit (4096 px)"},
        {"10000 nested groups", nested_room(10000), "room huge: layer groups nested deeper than 32"},
        {"33 nested groups", nested_room(33), "room huge: layer groups nested deeper than 32"},
        {"100001 objects", R"({"width":10,"height":10,"tilewidth":32,"tileheight":32,"layers":[{"type":"objectgroup","objects":)" +
                               many + "}]}",
         "room huge: more than 100000 objects"},
    };
    for (const Case& c : cases) {
        rt::RoomLoadResult r = rt::load_room("huge", c.text, rig.runtime.kinds(), rig.runtime.sprites());
        ASSERT_FALSE(r.errors.empty()) << c.what;
        // The refusal is looked for at the end of the list, since other errors may have been noted
        // before the limit was reached.
        EXPECT_EQ(r.errors.back().text(), c.error) << c.what;
        // Nothing read before the refusal may remain: no layers, no instances and no size.
        EXPECT_TRUE(r.room.layers.empty() && r.room.instances.empty()) << c.what;
        EXPECT_EQ(r.room.width, 0) << c.what;
    }
}

TEST_F(Rooms, TheBiggestPlannedLevelsStayWellInsideTheLimits) {
    // 20000 x 4000 px of 32-px tiles, every cell a tile, 2000 objects, groups 8 deep.
    constexpr int columns = 625, rows = 125;
    std::string data;
    // 625 x 125 gives 78125 cells, written as 1,1,1 and so on. At 32 px a tile the room covers 80
    // million px^2, less than a tenth of the allowed area.
    for (int i = 0; i < columns * rows; ++i) data += i ? ",1" : "1";
    std::vector<std::string> objects;
    for (int i = 1; i <= 2000; ++i) objects.push_back(test::object(i, "counter", i * 10, 100));
    // The width and height in this text repeat columns and rows and have to be changed together
    // with them.
    std::string tiles = R"({"type":"tilelayer","name":"T","width":625,"height":125,"data":[)" + data + "]}";
    std::string grouped = tiles;
    // Each pass wraps the text so far in another group, so the tile layer ends up innermost, eight
    // levels deep.
    for (int i = 0; i < 8; ++i) grouped = R"({"type":"group","name":"g","layers":[)" + grouped + "]}";
    std::string text = test::map(objects, "", columns, rows, grouped);
    rt::RoomLoadResult r = rt::load_room("wide", text, rig.runtime.kinds(), rig.runtime.sprites());
    // Lists each error as its own failure, which says more than a wrong count would.
    for (const rt::RoomLoadError& e : r.errors) ADD_FAILURE() << e.text();
    EXPECT_EQ(r.room.width, 20000);
    EXPECT_EQ(r.room.height, 4000);
    // The tile layer from inside the groups and the object layer that test::map adds; the groups
    // themselves do not count as layers.
    ASSERT_EQ(r.room.layers.size(), 2u);
    EXPECT_EQ(r.room.layers[0].tiles.size(), size_t{columns} * rows);
    EXPECT_EQ(r.room.instances.size(), 2000u);
}

TEST_F(Rooms, ARefusedRoomIsEnteredEmptyAndTheGameGoesOn) {
    rig.room(6, "huge", test::map({test::object(1, "counter", 0, 0)}, "", 100000, 100000));
    rt::set_log_quiet(true);
    // A refused first room makes start return false, and the runtime can still be started with
    // another room afterwards.
    EXPECT_FALSE(rig.runtime.start("huge"));
    ASSERT_TRUE(rig.runtime.start("plain"));
    // Drops the messages of the failed start, so the first one found below comes from room_goto.
    rt::clear_log();
    rt::room_goto(6);
    // The first frame ends in the refused room and the second runs inside it, which shows that an
    // empty room can be stepped and drawn.
    rig.frames(2);
    rt::set_log_quiet(false);
    EXPECT_EQ(rt::room_name(), "huge");
    // The refused file gives no usable size, so the room takes that of the screen.
    EXPECT_EQ(rt::room_width(), rt::k_screen_width);
    EXPECT_EQ(rt::count<counter>(), 0);
    ASSERT_FALSE(rt::log_messages().empty());
    // rfind with position 0 matches only at the start of the text, so the sizes and limits that
    // follow need not be repeated here.
    EXPECT_EQ(rt::log_messages()[0].rfind("room huge: room size", 0), 0u) << rt::log_messages()[0];
    rt::room_goto(1);
    rig.frames(2);
    EXPECT_EQ(rt::room_name(), "plain");
    EXPECT_EQ(rt::count<counter>(), 1);
}

TEST_F(Rooms, ViewZeroFollowsItsTargetInsideTheBorderClampedToTheRoom) {
    // The room is 100 x 20 tiles, larger than the 400 x 300 view both ways, so the view can move
    // until its corner reaches 2800, 340.
    rig.room(3, "wide", test::map({test::object(1, "follower", 100, 100)},
                                  test::prop("view_enabled", "bool", "true") + "," +
                                      test::prop("view_w", "float", "400") + "," + test::prop("view_h", "float", "300") +
                                      "," + test::prop("view_border_x", "float", "150") + "," +
                                      test::prop("view_border_y", "float", "100") + "," +
                                      test::prop("view_follow", "string", "\"follower\""),
                                  100, 20));
    ASSERT_TRUE(rig.runtime.start("wide"));
    follower* f = rt::first<follower>();
    // The view moves just far enough to keep the target a border's width from its edge: x 300
    // gives 300 + 150 - 400 = 50, and y 500 gives 500 + 100 - 300 = 300. At 3190 the sum is 2940,
    // which the room cuts to 2800. The steps build on each other: x 900 moves nothing only because
    // the view already stands at 750, while from 0 it would go to 650.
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
