// The headless runner end to end: options, the input timeline reaching the
// game in its frame, the save file, the printed state, and its exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "runtime/headless/headless_runner.h"
#include "runtime/runtime_internal.h"
#include "runtime/state_dump.h"
#include "tests/runtime/rig.h"

namespace {

struct runner_walker final : rt::Instance {
    double money = 0;
    static void fields(rt::Fields& f) { f.add("money", &runner_walker::money); }
    void on_create() override {
        rt::ini().open("gamedata.ini");
        money = rt::ini().read_real("save1", "money", 0);
    }
    void on_step() override {
        if (rt::input().key_held(39)) x += 2;
        if (rt::input().mouse_pressed(rt::MouseButton::left)) {
            money += 5;
            rt::ini().open("gamedata.ini");
            rt::ini().write_real("save1", "money", money);  // left open: the runner stores it at the end
        }
    }
};

void register_test_game(rt::Runtime& runtime) {
    test::add_test_sprites(runtime.sprites());
    runtime.kinds().add<runner_walker>("runner_walker", {.sprite = "box16"});
    auto& backend = dynamic_cast<rt::HeadlessBackend&>(rt::RuntimeInternal::backend(runtime));
    backend.set_asset("rooms/walk.tmj", test::map({test::object(1, "runner_walker", 100, 50)}));
    backend.set_asset("rooms/extra.tmj", test::map({test::object(1, "runner_walker", 7, 8)}));
    rt::room_add(0, "walk");
}

struct RunResult {
    int status = -1;
    std::string out, err;
    nlohmann::json state() const { return nlohmann::json::parse(out, nullptr, false); }
};

RunResult run(const std::vector<std::string>& args) {
    rt::RunnerSetup setup;
    setup.register_game = register_test_game;
    std::ostringstream out, err;
    RunResult r;
    rt::set_log_quiet(true);
    r.status = rt::run_headless(args, setup, out, err);
    rt::set_log_quiet(false);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(HeadlessRunner, TimelineEventsReachTheGameInTheirFrame) {
    struct Case { std::vector<std::string> events; int frames; double x; } cases[] = {
        {{}, 10, 100},
        {{"0 key_down 39"}, 10, 120},
        {{"3 key_down 39", "8 key_up 39"}, 10, 110},
        {{"4 key_tap 39"}, 10, 102},
        {{"9 key_down 39"}, 10, 102},
        {{"10 key_down 39"}, 10, 100},  // after the last frame
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--frames", std::to_string(c.frames)};
        for (const std::string& e : c.events) args.insert(args.end(), {"--event", e});
        RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        nlohmann::json s = r.state();
        EXPECT_EQ(s["room"], "walk");
        EXPECT_EQ(s["frame"], c.frames);
        ASSERT_EQ(s["instances"].size(), 1u);
        EXPECT_EQ(s["instances"][0]["kind"], "runner_walker");
        EXPECT_EQ(s["instances"][0]["x"], c.x) << (c.events.empty() ? "" : c.events[0]);
        EXPECT_EQ(s["instances"][0]["sprite"], "box16");
        EXPECT_FALSE(s["instances"][0].contains("money")) << "fields only when asked for";
    }
}

TEST(HeadlessRunner, SaveFileFieldsAndRoomFile) {
    // Per process: other builds may run this test at the same time.
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("brixo_runner_test_" + std::to_string(getpid()) + ".ini");
    std::filesystem::remove(save);
    const std::vector<std::string> click = {"--save", save.string(), "--fields", "money,alarm0", "--frames", "3",
                                            "--event", "1 mouse_down 0 0", "--event", "2 mouse_up 0 0"};
    RunResult first = run(click);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.state()["instances"][0]["money"], 5);
    EXPECT_EQ(first.state()["instances"][0]["alarm0"], -1);
    ASSERT_TRUE(std::filesystem::exists(save)) << "a write left open is stored when the run ends";
    RunResult second = run(click);  // reads what the first run saved
    EXPECT_EQ(second.state()["instances"][0]["money"], 10);
    std::filesystem::remove(save);

    RunResult by_file = run({"--room", "rooms/extra.tmj", "--frames", "1"});
    ASSERT_EQ(by_file.status, 0) << by_file.err;
    EXPECT_EQ(by_file.state()["room"], "extra");
    EXPECT_EQ(by_file.state()["instances"][0]["x"], 7);
}

TEST(HeadlessRunner, BadOptionsAndRoomsExitWithTheirCodes) {
    struct Case { std::vector<std::string> args; int status; const char* err; } cases[] = {
        {{"--room", "nowhere"}, 1, "cannot start in room \"nowhere\""},
        {{"--frames"}, 2, "--frames: needs a value"},
        {{"--frames", "many"}, 2, "--frames"},
        {{"--event", "x key_down 39"}, 2, "expected a frame number"},
        {{"--event", "3"}, 2, "no action"},
        {{"--event", "0 jump 1"}, 2, "unknown action jump"},
        {{"--event", "0 key_down"}, 2, "missing argument"},
        {{"--bogus"}, 2, "unknown option --bogus"},
        {{"--input", "/nonexistent/timeline.txt"}, 2, "cannot read"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args[0];
    }
    EXPECT_EQ(run({"--help"}).status, 0);
}

}  // namespace
