// Loading the asset files at start-up: a file with bad data is logged once, under
// its own name, with the entry and the problem.
#include <gtest/gtest.h>

#include "tests/runtime/rig.h"

namespace {

// Feeds one malformed asset file at a time to a new runtime and compares the complete log with a
// single expected message. The loop serves the text through the backend, clears the log and calls
// load_assets. Since the whole log is compared, a second message fails a case just as a missing
// one does, and the files that are not served must stay silent too. The cases range from text that
// is not JSON to single values out of range.
TEST(LoadAssets, ABadFileIsLoggedOnceUnderItsNameWithTheEntryAndTheProblem) {
    struct Case { const char* file; const char* text; const char* message; };
    // Entries are counted from 0 and sound ones count too, so a bad sprite after a good one is
    // sprite 1. 2147483648 is one more than an int holds, and 1e39 fits a double but not a float,
    // which ends near 3.4e38. The rect that reaches outside its frame is 8 px wide at offset 9: it
    // ends at 17 in a frame of 16.
    const Case cases[] = {
        {"sprites.json", "not json", "sprites.json: not valid JSON"},
        {"sprites.json", R"({"sprite": []})", R"(sprites.json: no "sprites" list)"},
        {"sprites.json", R"({"sprites": [{"name": "a"}, {"name": "s", "frames": 0}]})",
         "sprites.json: sprite 1: s: frames below 1"},
        {"fonts.json", R"({"fonts": 3})", R"(fonts.json: no "fonts" list)"},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {"65": [1, 2]}}]})",
         "fonts.json: font 0: x: glyph 65 is not 7 numbers"},
        // Numbers beyond an int or a float are refused, never cast.
        {"sprites.json", R"({"sprites": [{"name": "s", "width": 1e300}]})",
         "sprites.json: sprite 0: s: width is not a number in int range"},
        {"sprites.json", R"({"sprites": [{"name": "s", "frames": -3e9}]})",
         "sprites.json: sprite 0: s: frames is not a number in int range"},
        {"sprites.json", R"({"sprites": [{"name": "s", "bbox": [0, 0, 1e300, 4]}]})",
         "sprites.json: sprite 0: s: bbox is not [left,top,right,bottom]"},
        {"sprites.json", R"({"sprites": [{"name": "s", "atlas": [[0, 0, 0, 2147483648, 16]]}]})",
         "sprites.json: sprite 0: s: atlas rect is not [page,x,y,w,h] or [page,x,y,w,h,ox,oy]"},
        {"sprites.json", R"({"sprites": [{"name": "s", "width": 16, "height": 16, "atlas": [[0, 0, 0, 8, 8, 9, 0]]}]})",
         "sprites.json: sprite 0: s: atlas rect reaches outside the frame"},
        {"fonts.json", R"({"fonts": [{"name": "x", "size": 1e300}]})", "fonts.json: font 0: x: bad size"},
        {"fonts.json", R"({"fonts": [{"name": "x", "page": -1e20}]})", "fonts.json: font 0: x: bad page"},
        {"fonts.json", R"({"fonts": [{"name": "x", "ascent": 1e39}]})", "fonts.json: font 0: x: bad ascent"},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {"65": [1e300, 0, 1, 1, 0, 0, 1]}}]})",
         "fonts.json: font 0: x: glyph 65 is not 7 numbers"},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {"65": [0, 0, 1, 1, 0, 0, 1e39]}}]})",
         "fonts.json: font 0: x: glyph 65 is not 7 numbers"},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {" 65": [0, 0, 1, 1, 0, 0, 1]}}]})",
         "fonts.json: font 0: x: bad code point \" 65\""},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {"-1": [0, 0, 1, 1, 0, 0, 1]}}]})",
         "fonts.json: font 0: x: bad code point \"-1\""},
        {"fonts.json", R"({"fonts": [{"name": "x", "glyphs": {"99999999999999999999": [0, 0, 1, 1, 0, 0, 1]}}]})",
         "fonts.json: font 0: x: bad code point \"99999999999999999999\""},
        {"sounds.json", "{", "sounds.json: not valid JSON"},
        {"sounds.json", R"({"sounds": [{"name": "sfx_coin"}, {"duration": 1}]})",
         "sounds.json: sound 1: missing name"},
    };
    for (const Case& c : cases) {
        // A new backend and runtime for each case keep the file of one case from adding messages
        // to the next.
        rt::HeadlessBackend backend;
        backend.set_asset(c.file, c.text);
        rt::Runtime runtime(backend);
        // Cleared after the runtime is built, so that only load_assets can have filled the log.
        rt::clear_log();
        runtime.load_assets();
        EXPECT_EQ(rt::log_messages(), std::vector<std::string>{c.message}) << c.file << " " << c.text;
    }
}

}  // namespace
