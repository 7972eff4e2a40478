// The whole game as its programs register it: every room it ships loads
// cleanly and names only registered kinds, every kind slot is bound, and the
// runner plays it from its first room.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/headless/headless_runner.h"
#include "runtime/kind_slot.h"
#include "runtime/room_loader.h"
#include "tests/support/game_rig.h"

namespace {

using test::read_file;

// Loads the assets but starts no room, so the tests can hold the room files against the game's own
// kind and sprite tables.
struct Game : ::testing::Test {
    GameRig rig;
    void SetUp() override {
        rig.runtime->load_assets();
        // A failure here skips the test body; with an empty kind table, the checks on kind names
        // would bury the real cause.
        ASSERT_GT(rig.runtime->kinds().count(), 0) << "the game registered no kinds";
    }
    static std::vector<std::filesystem::path> room_files() {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(std::string(BRIXO_SOURCE_DIR) + "/assets/rooms"))
            if (e.path().extension() == ".tmj") files.push_back(e.path());
        return files;
    }
};

TEST_F(Game, EveryRoomInTheAssetsLoadsCleanly) {
    const auto files = room_files();
    // Without this, an empty folder would pass, since the loop would have nothing to load.
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        // The room's name is its file name without the extension: menu.tmj loads as "menu".
        rt::RoomLoadResult r =
            rt::load_room(path.stem().string(), read_file(path), rig.runtime->kinds(), rig.runtime->sprites());
        // ADD_FAILURE doesn't end the test, so one run reports the errors of every room.
        for (const auto& e : r.errors) ADD_FAILURE() << e.text();
    }
}

// The objects of every object layer (inside groups too) and the view's follow target.
void collect_kinds(const nlohmann::json& layers, std::vector<std::pair<int, std::string>>& out) {
    for (const auto& layer : layers) {
        const std::string type = layer.value("type", "");
        // A group holds further layers, so it is walked recursively; the next line then skips the
        // group itself along with tile and image layers.
        if (type == "group") collect_kinds(layer.value("layers", nlohmann::json::array()), out);
        if (type != "objectgroup") continue;
        for (const auto& object : layer.value("objects", nlohmann::json::array())) {
            // "class" wins and "type" is read only when that is empty. An object with neither is
            // still listed, under an empty name, so the lookup gets to judge it.
            std::string kind = object.value("class", "");
            if (kind.empty()) kind = object.value("type", "");
            out.emplace_back(object.value("id", 0), kind);
        }
    }
}

TEST_F(Game, EveryKindARoomNamesIsRegistered) {
    for (const auto& path : room_files()) {
        // With exceptions turned off, broken JSON comes back as a discarded value, and the next
        // line reports it with the file's path.
        nlohmann::json map = nlohmann::json::parse(read_file(path), nullptr, false);
        ASSERT_FALSE(map.is_discarded()) << path;
        std::vector<std::pair<int, std::string>> named;
        collect_kinds(map.value("layers", nlohmann::json::array()), named);
        // The follow target is a property of the map, not an object, so it is listed with id 0.
        for (const auto& p : map.value("properties", nlohmann::json::array()))
            if (p.value("name", "") == "view_follow") named.emplace_back(0, p.value("value", ""));
        for (const auto& [id, kind] : named)
            EXPECT_GE(rig.runtime->kinds().find(kind), 0)
                << path.filename().string() << ": object " << id << " names \"" << kind << "\"";
    }
}

TEST_F(Game, EveryKindSlotIsBoundToARegisteredKind) {
    // Stops the test program with the slot's role when one is not.
    rt::check_kind_slots(rig.runtime->kinds());
}

// Uses no fixture: the runner is given the register function and asset folders and sets the game
// up itself.
TEST(GameRunner, TheGameRunsFromItsFirstRoom) {
    rt::RunnerSetup setup;
    setup.register_game = brixo_register;
    setup.asset_dirs = game_asset_dirs();
    std::ostringstream out, err;
    ASSERT_EQ(rt::run_headless({"--frames", "120"}, setup, out, err), 0) << err.str();
    // The runner's standard output has to be one JSON document; any other text mixed into it makes
    // the parse fail here.
    nlohmann::json s = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(s.is_discarded());
    EXPECT_FALSE(s["room"].get<std::string>().empty());
    EXPECT_FALSE(s["instances"].empty());
}

// The playthroughs' timeline file is the runner's own input: fed to it, the hero reaches the flag.
TEST(GameRunner, PlaysTheTutorialTimelineToTheFlag) {
    rt::RunnerSetup setup;
    setup.register_game = brixo_register;
    setup.asset_dirs = game_asset_dirs();
    std::ostringstream out, err;
    const std::vector<std::string> args{"--room", "hd_tutorial", "--frames", "1700", "--input",
                                        BRIXO_SOURCE_DIR "/assets/rooms/hd_tutorial.run.txt"};
    ASSERT_EQ(rt::run_headless(args, setup, out, err), 0) << err.str();
    nlohmann::json s = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(s.is_discarded());
    EXPECT_EQ(s["room"], "hd_tutorial");
    // Each comparison adds 0 or 1. A goal counts as up only on frame 5, so one still on an earlier
    // frame leaves flags_up at 0.
    int heroes = 0, flags_up = 0;
    for (const auto& i : s["instances"]) {
        heroes += i["kind"] == "player";
        flags_up += i["kind"] == "goal" && i["frame"] == 5;
    }
    EXPECT_EQ(heroes, 1) << "the hero died on the way";
    EXPECT_EQ(flags_up, 1) << "the hero never raised the flag";
}

}  // namespace
