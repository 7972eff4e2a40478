// Headless backend: storage mirroring, asset lookup, the page bridge fake, and
// the system wrappers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"
#include "runtime/json_file.h"
#include "runtime/page_bridge.h"
#include "runtime/system.h"

namespace {

namespace fs = std::filesystem;

// Checks the headless backend as the platform beneath the ini store, the JSON files, the page
// bridge and the system wrappers, going through those modules where they exist and asking the
// backend directly for the rest. Tests that touch the disk work in a directory emptied by
// fresh_dir, so files left from an earlier run cannot decide a result. Storage and asset
// directories are set before the first access, and the same data is then looked for both through
// the backend and on the disk.
fs::path fresh_dir(const char* name) {
    fs::path dir = fs::path(testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(HeadlessStorage, SaveFilePathHoldsTheSaveAcrossRuns) {
    fs::path save = fresh_dir("save_path") / "my_save.ini";
    {
        rt::HeadlessBackend backend;
        // Ties the game's save to one file on the disk. The host file may have another name: what
        // the game stores as gamedata.ini ends up in my_save.ini.
        backend.set_save_file(save);
        rt::IniStore ini(backend);
        ini.open("gamedata.ini");
        ini.write_real("save1", "money", 1234);
        ini.close();
        ini.open("other.ini");
        ini.write_real("a", "b", 1);
        ini.close();
    }
    EXPECT_TRUE(fs::exists(save));
    EXPECT_FALSE(fs::exists(save.parent_path() / "other.ini")) << "only the save file is mirrored";
    // A second backend starts with nothing in memory, so the money read below can only come from
    // the file on the disk.
    rt::HeadlessBackend next;
    next.set_save_file(save);
    rt::IniStore ini(next);
    ini.open("gamedata.ini");
    EXPECT_EQ(ini.read_real("save1", "money", 0), 1234);
}

TEST(HeadlessStorage, DirectoryMirrorAndJsonFiles) {
    fs::path dir = fresh_dir("storage_dir");
    rt::HeadlessBackend backend;
    backend.set_storage_dir(dir);
    rt::JsonFiles json(backend);
    EXPECT_FALSE(json.exists("recording.json"));
    // Removing a file that does not exist reports false, so the result tells whether something was
    // really removed.
    EXPECT_FALSE(json.remove("recording.json"));
    ASSERT_TRUE(json.write_text("recording.json", "{\"root\":[]}\nsecond line"));
    EXPECT_TRUE(fs::exists(dir / "recording.json"));
    // read_line stops before the line break, while read_text returns the whole content with both
    // lines.
    EXPECT_EQ(json.read_line("recording.json"), "{\"root\":[]}");
    EXPECT_EQ(json.read_text("recording.json"), "{\"root\":[]}\nsecond line");
    EXPECT_TRUE(json.remove("recording.json"));
    EXPECT_FALSE(json.exists("recording.json"));
    // The removal must reach the mirrored directory too, or the file would be back in the next
    // run.
    EXPECT_FALSE(fs::exists(dir / "recording.json"));
}

TEST(HeadlessStorage, NamesCannotLeaveTheStorage) {
    fs::path dir = fresh_dir("storage_names");
    rt::HeadlessBackend backend;
    // The storage is one level below dir, so a name that climbed out with ../ would leave its file
    // in dir, where the last check looks for it.
    backend.set_storage_dir(dir / "inner");
    // Path separators of both kinds, an absolute path, the parent directory and an empty name are
    // refused, for saving and loading alike.
    for (const char* name : {"../escape.json", "/tmp/abs.json", "a/b.json", "..", "", "a\\b"}) {
        EXPECT_FALSE(backend.save_file(name, "x")) << name;
        EXPECT_FALSE(backend.load_file(name).has_value()) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "escape.json"));
}

TEST(HeadlessAssets, SearchesDirectoriesInOrderAndStaysInside) {
    fs::path generated = fresh_dir("assets_gen"), source = fresh_dir("assets_src");
    fs::create_directories(source / "rooms");
    // The same name in both directories with different content shows which one wins. The room
    // exists only in the second, so finding it needs the search to go on past the first.
    std::ofstream(generated / "sprites.json") << "generated";
    std::ofstream(source / "sprites.json") << "source";
    std::ofstream(source / "rooms" / "menu.tmj") << "room";
    // This file really exists directly above both asset directories. Both paths with ../ below
    // lead to it, so their failure comes from the refusal and not from a missing file.
    std::ofstream(generated.parent_path() / "secret.txt") << "secret";
    rt::HeadlessBackend backend;
    backend.add_asset_dir(generated);
    backend.add_asset_dir(source);
    EXPECT_EQ(backend.read_asset("sprites.json"), "generated");
    EXPECT_EQ(backend.read_asset("rooms/menu.tmj"), "room");
    EXPECT_FALSE(backend.read_asset("missing.json").has_value());
    EXPECT_FALSE(backend.read_asset("../secret.txt").has_value());
    EXPECT_FALSE(backend.read_asset("rooms/../../secret.txt").has_value());
    // Content set directly goes before the directories, even for a name that was already read from
    // one of them.
    backend.set_asset("sprites.json", "override");
    EXPECT_EQ(backend.read_asset("sprites.json"), "override");
}

TEST(HeadlessPage, UndefinedFunctionsAnswerZeroDefinedOnesTheirValues) {
    rt::HeadlessBackend backend;
    backend.set_display_size(800, 400);
    backend.set_device_pixel_ratio(2);
    backend.set_time_ms(4294967296.0 + 1234);  // past 2^32: the page cuts to 32 bits
    rt::PageBridge page(backend);
    EXPECT_EQ(page.call("resized"), 0) << "the first call comes before any definition";
    page.define("resized", {}, "return 1;");
    page.define("width", {}, "return screen.width;");
    page.define("height", {}, "return screen.height;");
    page.define("dpi_scale", {}, "return window.devicePixelRatio || 1;");
    page.define("timer", {}, "return Date.now() | 0;");
    page.define("set_size", {"id", "w", "h"}, "void 0;");
    EXPECT_EQ(page.call("width"), 800);
    EXPECT_EQ(page.call("height"), 400);
    EXPECT_EQ(page.call("dpi_scale"), 2);
    EXPECT_EQ(page.call("timer"), 1234);
    // A function that returns nothing answers 0, the same as one that was never defined.
    EXPECT_EQ(page.call("set_size", {1, 600, 400}), 0);
    EXPECT_EQ(page.call("resized"), 0);
    backend.set_window_size(1000, 500);
    EXPECT_EQ(page.call("resized"), 1) << "a resize raises the flag";
    EXPECT_EQ(page.call("resized"), 0) << "and reading clears it";
    page.run("document.body.style.overflow = 'hidden';");
    page.set_value("mouse_x", 12);
    EXPECT_EQ(backend.page_value("mouse_x"), 12);
    // Only code passed to run counts as a script. The six definitions above are kept in a list of
    // their own.
    ASSERT_EQ(backend.page_scripts().size(), 1u);
    ASSERT_EQ(backend.page_definitions().back().params.size(), 3u);
    EXPECT_EQ(backend.page_definitions().back().params[2], "h");
    // Calls to undefined functions are recorded as well: the early resized is call 0, then come
    // width, height, dpi_scale and timer, and set_size is call 5.
    EXPECT_EQ(backend.page_calls()[5].args, (std::vector<double>{1, 600, 400}));
    // A fixed answer replaces the one taken from the display, so width changes from 800 to 77.
    backend.set_page_answer("width", 77);
    EXPECT_EQ(page.call("width"), 77);
}

TEST(System, LanguageAndAddresses) {
    // The region after - or _ is cut off and the rest put in lower case, so ES_mx gives es. Both
    // written forms of Norwegian, nb and nn, become no, and an empty tag stays empty.
    const std::pair<const char*, const char*> languages[] = {
        {"en", "en"}, {"en-US", "en"}, {"ES_mx", "es"}, {"nb", "no"}, {"nn-NO", "no"}, {"no", "no"},
        {"fr-CA", "fr"}, {"", ""}};
    for (auto [tag, code] : languages) EXPECT_EQ(rt::System::normalise_language(tag), code) << tag;

    rt::HeadlessBackend backend;
    rt::System system(backend);
    backend.set_language("nb-NO");
    EXPECT_EQ(system.language(), "no");
    EXPECT_TRUE(system.open_url("https://example.org/privacy"));
    // The scheme is recognised in upper case too.
    EXPECT_TRUE(system.open_url("HTTP://example.org"));
    EXPECT_TRUE(system.open_url("privacy.html")) << "a page beside the game's own";
    // Each entry breaks one part of the rule: another scheme, no host, a space, a path, nothing
    // before .html, or the wrong ending. The entry javascript:x.html has the right ending and must
    // still be refused.
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "https://", "https://a b", "ftp://x",
                            "data:text/html,x", "../privacy.html", "/privacy.html", "x/privacy.html",
                            ".html", "javascript:x.html", "a b.html", "privacy.htm"})
        EXPECT_FALSE(system.open_url(bad)) << bad;
    // Only the three accepted addresses reached the backend. The refused ones left no trace there.
    EXPECT_EQ(backend.opened_urls().size(), 3u);
    system.show_message("saved");
    EXPECT_EQ(backend.shown_messages(), std::vector<std::string>{"saved"});
    backend.set_os(rt::OsKind::android);
    EXPECT_FALSE(system.is_desktop());
    system.end_game();
    EXPECT_TRUE(backend.game_ended());
}

}  // namespace
