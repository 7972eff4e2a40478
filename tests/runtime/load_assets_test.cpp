// Loading the asset files at start-up: a file with bad data is logged once, under
// its own name, with the entry and the problem.
#include <gtest/gtest.h>

#include "tests/runtime/rig.h"

namespace {

TEST(LoadAssets, ABadFileIsLoggedOnceUnderItsNameWithTheEntryAndTheProblem) {
    struct Case { const char* file; const char* text; const char* message; };
    const Case cases[] = {
        {"sprites.json", "not json", "sprites.json: not valid JSON"},
        {"sprites.json", R"({"sprite": []})", R"(sprites.json: no "sprites" list)"},
        {"sprites.json", R"({"sprites": [{"name": "a"}, {"name": "s", "frames": 0}]})",
         "sprites.json: sprite 1: s: frames below 1"},
        {"fonts.json", R"({"fonts": 3})", R"(fonts.json: no "fonts" list)"},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {"65": [1, 2]}}]})",
         "fonts.json: font 0: x: glyph 65 is not 7 numbers"},
        {"sounds.json", "{", "sounds.json: not valid JSON"},
        {"sounds.json", R"({"sounds": [{"name": "sfx_coin"}, {"duration": 1}]})",
         "sounds.json: sound 1: missing name"},
    };
    for (const Case& c : cases) {
        rt::HeadlessBackend backend;
        backend.set_asset(c.file, c.text);
        rt::Runtime runtime(backend);
        rt::clear_log();
        runtime.load_assets();
        EXPECT_EQ(rt::log_messages(), std::vector<std::string>{c.message}) << c.file << " " << c.text;
    }
}

}  // namespace
