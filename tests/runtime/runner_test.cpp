// The headless runner end to end: options, the input timeline reaching the
// game in its frame, the save file, the printed state, and its exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "runtime/headless/headless_runner.h"
#include "runtime/runtime_internal.h"
#include "runtime/state_dump.h"
#include "tests/runtime/rig.h"

namespace {

// The one game object these tests play. It turns input and the save file into values the printed
// state can show: holding key 39 moves x, a left press raises money, and money starts from what
// the save holds.
struct runner_walker final : rt::Instance {
    double money = 0;
    // Registering the member under this name is what lets "--fields money" find it.
    static void fields(rt::Fields& f) { f.add("money", &runner_walker::money); }
    void on_create() override {
        rt::ini().open("gamedata.ini");
        // The last argument is the default, so without a stored value money starts at 0.
        money = rt::ini().read_real("save1", "money", 0);
    }
    void on_step() override {
        // Adds 2 for each frame the key is held, so the distance moved counts the frames in which
        // the game saw it down.
        if (rt::input().key_held(39)) x += 2;
        if (rt::input().mouse_pressed(rt::MouseButton::left)) {
            // Adds to the loaded amount, so a second run on the same save shows whether the first
            // one's write survived.
            money += 5;
            rt::ini().open("gamedata.ini");
            rt::ini().write_real("save1", "money", money);  // left open: the runner stores it at the end
        }
    }
};

// Passed to the runner as its registration callback. Sprites, kind and rooms are all supplied from
// memory, so no asset files are needed.
void register_test_game(rt::Runtime& runtime) {
    test::add_test_sprites(runtime.sprites());
    runtime.kinds().add<runner_walker>("runner_walker", {.sprite = "box16"});
    // A cast to a reference throws std::bad_cast if the runtime has some other backend, so a wrong
    // setup stops here.
    auto& backend = dynamic_cast<rt::HeadlessBackend&>(rt::RuntimeInternal::backend(runtime));
    backend.set_asset("rooms/walk.tmj", test::map({test::object(1, "runner_walker", 100, 50)}));
    backend.set_asset("rooms/extra.tmj", test::map({test::object(1, "runner_walker", 7, 8)}));
    // Only "walk" gets a room number. "extra" exists just as an asset, so a test must ask for it
    // by its file path.
    rt::room_add(0, "walk");
}

struct RunResult {
    // Starts at -1, which is none of the exit codes expected here (0, 1 and 2).
    int status = -1;
    std::string out, err;
    // With exceptions turned off, output that isn't JSON gives a discarded value instead of
    // throwing from the parser. Check status first.
    nlohmann::json state() const { return nlohmann::json::parse(out, nullptr, false); }
};

// Does a whole run in-process with a fresh setup, keeping printed state and error text apart so
// tests can check that a failed run prints no state. Logging is silenced only around the call.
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
    // Walkers start at x = 100 and gain 2 per held frame, with frames numbered from 0. Down at 3
    // and up at 8 covers frames 3 to 7: 5 * 2 gives 110. A tap counts for one frame, and frame 9
    // is the last of ten, so both give 102.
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
        // The printed frame is the number of frames run, one more than the number of the last
        // frame played.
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
    // A file left by an earlier process with the same id would make the first run start with money
    // already saved.
    std::filesystem::remove(save);
    // Both runs share these arguments. The press falls in frame 1 of frames 0 to 2, so each run
    // adds 5 exactly once.
    const std::vector<std::string> click = {"--save", save.string(), "--fields", "money,alarm0", "--frames", "3",
                                            "--event", "1 mouse_down 0 0", "--event", "2 mouse_up 0 0"};
    RunResult first = run(click);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.state()["instances"][0]["money"], 5);
    // The walker never registers alarm0, yet it can be asked for like a registered field; it reads
    // -1 here, where no alarm was set.
    EXPECT_EQ(first.state()["instances"][0]["alarm0"], -1);
    ASSERT_TRUE(std::filesystem::exists(save)) << "a write left open is stored when the run ends";
    RunResult second = run(click);  // reads what the first run saved
    EXPECT_EQ(second.state()["instances"][0]["money"], 10);
    std::filesystem::remove(save);

    RunResult by_file = run({"--room", "rooms/extra.tmj", "--frames", "1"});
    ASSERT_EQ(by_file.status, 0) << by_file.err;
    // The room's name is the file name without folder and extension.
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
        // Numbers out of range or with leftovers are bad options, never an uncaught exception.
        {{"--room", "99999999999"}, 2, "--room: no room number is that large"},
        {{"--room", "7"}, 1, "cannot start in room \"7\""},
        {{"--frames", "-1"}, 2, "--frames: expected a whole number from 0"},
        {{"--frames", "99999999999"}, 2, "--frames: expected a whole number from 0"},
        {{"--frames", "12abc"}, 2, "--frames: expected a whole number from 0"},
        {{"--frames", " 5"}, 2, "--frames: expected a whole number from 0"},
        {{"--seed", "-1"}, 2, "--seed: expected a whole number from 0"},
        {{"--seed", "99999999999999999999999"}, 2, "--seed: expected a whole number from 0"},
        {{"--seed", "1x"}, 2, "--seed: expected a whole number from 0"},
        {{"--window", "-1x600"}, 2, "--window: expected WxH"},
        {{"--window", "16385x600"}, 2, "--window: expected WxH"},
        {{"--window", "99999999999x600"}, 2, "--window: expected WxH"},
        {{"--window", "800x600x"}, 2, "--window: expected WxH"},
        {{"--window", "800"}, 2, "--window: expected WxH"},
        {{"--event", "99999999999 key_down 39"}, 2, "line 1: expected a frame number"},
        {{"--event", "2147483647 key_tap 39"}, 2, "line 1: expected a frame number"},
        {{"--event", "-1 key_down 39"}, 2, "line 1: expected a frame number"},
        {{"--event", "0 key_down 1e300"}, 2, "line 1: not a whole number: 1e300"},
        {{"--event", "0 key_down 39.5"}, 2, "line 1: not a whole number: 39.5"},
        {{"--event", "0 touch_down 99999999999 0 0"}, 2, "line 1: not a whole number: 99999999999"},
        {{"--event", "0 mouse_move nan 0"}, 2, "line 1: not a number: nan"},
        {{"--event", "0 mouse_move 1e999 0"}, 2, "line 1: not a number: 1e999"},
        {{"--event", "0 mouse_down 1 2 middle"}, 2, "line 1: expected \"right\", got middle"},
        {{"--event", "0 mouse_leave now"}, 2, "line 1: too many arguments"},
        {{"--event", "0 window 800 -1"}, 2, "line 1: not a window size from 0 to 16384: -1"},
        {{"--event", "0 pad_axis 0 0"}, 2, "line 1: missing argument"},
        {{"--event", "1 key_down 39", "--event", "1 pad_button 0 x 1"}, 2, "line 2: not a whole number: x"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args.back();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // A refused run must leave standard output empty, so a reader never takes partial output
        // for a state.
        EXPECT_TRUE(r.out.empty()) << c.args[0] << " " << c.args.back();
    }
    EXPECT_EQ(run({"--help"}).status, 0);
    // The accepted side of the limits above: frame 2147483646 passes where 2147483647 is refused,
    // and the seed is the largest unsigned 64-bit value. Keep two or more strings in each entry,
    // since the failure message reads good[1].
    for (std::vector<std::string> good : std::vector<std::vector<std::string>>{
             {"--window", "800x600"}, {"--window", "0x0"}, {"--seed", "18446744073709551615"}, {"--frames", "0"}, {"--room", "0"},
             {"--event", "0 mouse_down -5 2.5 right"}, {"--event", "2147483646 key_tap 39"}}) {
        RunResult r = run(good);
        EXPECT_EQ(r.status, 0) << good[0] << " " << good[1] << ": " << r.err;
    }
}

TEST(HeadlessRunner, ABadLineOfAnInputFileIsABadOption) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brixo_runner_input_" + std::to_string(getpid()) + ".txt");
    struct Case { const char* text; const char* err; } cases[] = {
        {"0 key_down 39\n5 key_down 99999999999\n", ": line 2: not a whole number: 99999999999"},
        {"# a comment\n\n3 jump\n", ": line 3: unknown action jump"},
        {"1.5 key_down 39\n", ": line 1: expected a frame number"},
    };
    for (const Case& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the runner reads it. Opening it also truncates, so nothing of the
        // previous case remains.
        std::ofstream(file) << c.text;
        RunResult r = run({"--input", file.string()});
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.err.find(file.string() + c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.text;
    }
    std::filesystem::remove(file);
}

}  // namespace
