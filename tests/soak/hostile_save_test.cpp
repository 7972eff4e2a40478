// Damaged and hostile save files, each through the whole game from the boot
// room over the title and the menus into a level and some play there: the
// game gets there on every one, and every key the file held in a readable
// line is still in the file afterwards (the game may rewrite a value, never
// drop a key or start a file of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ini.h"
#include "runtime/log.h"
#include "shell/save_keys.h"
#include "tests/soak/boot_to_level.h"
#include "tests/support/game_rig.h"

namespace {

constexpr int k_trip_limit = 4000;  // frames: the title, the menus and their notices take a few hundred
constexpr int k_play_frames = 300;
constexpr size_t k_megabyte = 1 << 20;

// Past the tutorials, consent given, the shop's notices read; world 6's highscore is a key nothing
// on the way touches, so a file the game started afresh would lose it.
const std::string k_progress =
    "gdpr=0\n1=4\n2=4\n3=4\n4=4\n5=4\n6=1\nshop tutorial=3\nlanguage check=1\nworld 6 highscore=4321\n";
// The names in k_progress, kept by hand: a key added there needs adding here too, or its loss
// would go unnoticed.
const std::vector<std::string> k_progress_keys{"gdpr", "1", "2", "3", "4", "5", "6", "shop tutorial",
                                               "language check", "world 6 highscore"};

std::string section(const std::string& lines) { return "[save1]\n" + lines; }

// The seed fixes the bytes, since the standard fixes the output of mt19937, so a failing case
// meets the same file again. Any byte value can turn up, zero and line ends among them.
std::string garbage(size_t bytes, uint32_t seed) {
    std::mt19937 random(seed);
    std::string out(bytes, '\0');
    for (char& c : out) c = static_cast<char>(random() & 0xff);
    return out;
}

std::string crlf(std::string text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The section is part of the key, because the same name can stand in several: only_another_section
// holds gdpr under other and not under save1.
struct Key { std::string section, name; };

// One damaged file and what must come of it. The name also becomes the test's name, so it must be
// unique and hold only letters, digits and underscores, or GoogleTest refuses to register it.
struct Case {
    std::string name;
    std::string text;
    Way way;
    std::string level;      // the level room the way ends in
    std::vector<Key> kept;  // keys that must still be in the file afterwards
};

// A case shows as its name: its text may be megabytes of bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Key> in_save1(std::vector<std::string> names) {
    std::vector<Key> out;
    for (std::string& n : names) out.push_back({"save1", std::move(n)});
    return out;
}

std::vector<Key> progress_and(std::vector<std::string> more) {
    std::vector<std::string> names = k_progress_keys;
    names.insert(names.end(), more.begin(), more.end());
    return in_save1(std::move(names));
}

// Keys that index the game's tables and the hero's looks and skills, all at one value.
std::string table_keys(const std::string& v) {
    // For -1 this gives player=-1, hat=-1 and so on through twelve lines. A case may add one of
    // these keys again behind them, as fractional_indices does with lives, and the file then holds
    // that key twice.
    std::string out;
    for (const char* key : {"player", "hat", "suit", "bullet", "jump upgrade", "run upgrade", "fire upgrade",
                            "language", "current level", "controls", "lives", "mute"})
        out += std::string(key) + "=" + v + "\n";
    return out;
}
// Must list the same twelve names as the loop in table_keys, because the cases check for these and
// not for what was written.
const std::vector<std::string> k_table_keys{"player",       "hat",      "suit",          "bullet",
                                            "jump upgrade", "run upgrade", "fire upgrade", "language",
                                            "current level", "controls", "lives",         "mute"};

// A classic run of world 1 with hostile carried values, and hostile mode keys on the way to it.
std::string classic_run(const std::string& v) {
    return "classic=1\nclassic level=" + v + "\nlast world=" + v + "\nworld 1 coins=" + v + "\nworld 1 score=" + v +
           "\n";
}
const std::vector<std::string> k_classic_keys{"classic", "classic level", "last world", "world 1 coins",
                                              "world 1 score"};

template <class T> std::vector<T> with(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where save1 holds the progress lines, the way must end in hd_level; where it holds none, as with
// an empty file, plain garbage or the same lines under another section, it must end in
// hd_tutorial. Damage that follows k_progress can repeat one of its keys: hostile_shop_stage sets
// shop tutorial to -1e300 after the earlier 3.
std::vector<Case> cases() {
    // Named here because megabyte_lines needs it twice, in the text and among the keys to be kept;
    // it is 1048576 letters long.
    const std::string big_key(k_megabyte, 'k');
    // In garbage_around_a_save the added line feed lets the section header start a line of its
    // own, and the tail starts one too because k_progress ends in a line feed. duplicate_sections
    // splits the progress over two save1 blocks, so a reader that stopped after the first would
    // miss keys 3 to 6.
    return {
        {"empty", "", Way::levels, "hd_tutorial", {}},
        {"binary_garbage", garbage(64 * 1024, 1), Way::levels, "hd_tutorial", {}},
        {"garbage_around_a_save", garbage(4096, 2) + "\n" + section(k_progress) + garbage(4096, 3),
         Way::levels, "hd_level", progress_and({})},
        {"huge_values", section(k_progress + table_keys("1e300") + "money=1e300\nstars=1e10\nrevive=1\n"
                                                                  "deathxpos=1e300\ndeathypos=-1e300\n"),
         Way::levels, "hd_level", progress_and(with<std::string>(k_table_keys, {"money", "stars", "revive", "deathxpos"}))},
        {"huge_classic_run", section(k_progress + classic_run("1e10")), Way::classic, "hd_level",
         progress_and(k_classic_keys)},
        {"huge_classic_run_far", section(k_progress + classic_run("-1e300")), Way::classic, "hd_level",
         progress_and(k_classic_keys)},
        {"nan", section(k_progress + table_keys("nan") + "revive=nan\ndeathxpos=nan\n"), Way::levels, "hd_level",
         progress_and(with<std::string>(k_table_keys, {"revive", "deathxpos"}))},
        {"inf", section(k_progress + table_keys("inf") + "money=-inf\nrevive=inf\ndeathypos=inf\n"), Way::levels,
         "hd_level", progress_and(with<std::string>(k_table_keys, {"money", "revive", "deathypos"}))},
        {"inf_classic_run", section(k_progress + classic_run("inf")), Way::classic, "hd_level",
         progress_and(k_classic_keys)},
        {"nan_classic_run", section(k_progress + classic_run("nan")), Way::classic, "hd_level",
         progress_and(k_classic_keys)},
        {"hostile_tiles",
         section("gdpr=0\n1=1e300\n2=nan\n3=-inf\n4=2.5\n5=-1\n6=1\n7=1e10\n35=inf\n36=-1e300\n"
                 "current level=36.5\nshop tutorial=3\nlanguage check=1\nworld 6 highscore=4321\n"),
         Way::levels, "hd_level",
         in_save1({"gdpr", "1", "2", "3", "4", "5", "6", "7", "35", "36", "current level", "world 6 highscore"})},
        {"hostile_shop_stage", section(k_progress + "shop tutorial=-1e300\n"), Way::levels, "hd_level",
         progress_and({})},
        {"hostile_scores",
         section(k_progress + "level 1 best score=inf\nworld 1 highscore=1e300\ntutorial 1 best score=nan\n"),
         Way::levels, "hd_level", progress_and({"level 1 best score", "world 1 highscore", "tutorial 1 best score"})},
        {"negative_indices", section(k_progress + table_keys("-1")), Way::levels, "hd_level",
         progress_and(k_table_keys)},
        {"fractional_indices", section(k_progress + table_keys("2.5") + "lives=1.5\n"), Way::levels, "hd_level",
         progress_and(k_table_keys)},
        {"fractional_classic_run", section(k_progress + classic_run("1.5")), Way::classic, "hd_level",
         progress_and(k_classic_keys)},
        {"negative_world_of_no_run", section(k_progress + "classic=0\nlast world=-2\n"), Way::classic, "hd_level",
         progress_and({"classic", "last world"})},
        {"megabyte_lines",
         section(k_progress + "junk=" + std::string(k_megabyte, 'x') + "\n" + std::string(k_megabyte, 'y') + "\n" +
                 big_key + "=1\nplayer=2" + std::string(k_megabyte, ' ') + "\n"),
         Way::levels, "hd_level", progress_and({"junk", big_key, "player"})},
        {"duplicate_sections",
         "[save1]\ngdpr=0\n1=4\n2=4\n[other]\nnote=1\n[save1]\n3=4\n4=4\n5=4\n6=1\nshop tutorial=3\n"
         "language check=1\nworld 6 highscore=4321\n[other]\nmore=2\n",
         Way::levels, "hd_level", with<Key>(progress_and({}), {{"other", "note"}, {"other", "more"}})},
        {"duplicate_keys", section(k_progress + "money=5\nplayer=3\nhat=2\nmoney=77\nplayer=9\nhat=1e300\n6=1\n"),
         Way::classic, "hd_level", progress_and({"money", "player", "hat"})},
        {"byte_order_mark", "\xEF\xBB\xBF" + section(k_progress + "player=2\n"), Way::levels, "hd_level",
         progress_and({"player"})},
        {"crlf_line_ends", crlf(section(k_progress + "player=3\nhat=2\n")), Way::levels, "hd_level",
         progress_and({"player", "hat"})},
        {"quoted_and_spaced", "[save1]\n  gdpr = \"0\"\n\"1\"=\"4\"\n2 =4\n3= 4\n4\t=\t4\n5=4\n6=\"1\"\n"
                              "shop tutorial=3\nlanguage check=1\nworld 6 highscore = 4321 \n",
         Way::levels, "hd_level", progress_and({})},
        {"only_another_section", "[other]\n" + k_progress, Way::levels, "hd_tutorial",
         {{"other", "gdpr"}, {"other", "world 6 highscore"}}},
    };
}

class HostileSave : public ::testing::TestWithParam<Case> {};

TEST_P(HostileSave, TheGameReachesALevelAndKeepsEveryKey) {
    const Case& c = GetParam();
    GameRig rig;
    rig.set_save_text(c.text);
    // Cleared so that the messages checked below all come from this case.
    rt::clear_log();
    const Trip trip = boot_to_level(rig, c.way, k_trip_limit);
    // Fatal, because the play and the file checks mean nothing without a level; the path shows
    // where the way got stuck.
    ASSERT_TRUE(trip.reached) << "never reached a level: " << trip.path();
    EXPECT_EQ(rig.room(), c.level) << trip.path();
    play_a_little(rig, k_play_frames);
    for (const std::string& m : rt::log_messages()) ADD_FAILURE() << "problem logged: " << m;

    // Values still held in memory must reach the file before its text is read back.
    rig.runtime->ini().flush_all();
    const std::string after = rig.save_text();
    // Holds for the empty case too: by now the game must have written a save of its own.
    ASSERT_FALSE(after.empty()) << "no save file";
    // The file is read afresh from its text, so the checks see what was stored and not what the
    // running game remembers.
    StoredSave stored(after);
    stored.store.open(std::string(k_save_file));
    // Not fatal, so one run names every lost key. Names are cut at 40 characters, since one of
    // them is a megabyte long.
    for (const Key& k : c.kept)
        EXPECT_TRUE(stored.store.key_exists(k.section, k.name))
            << "lost [" << k.section << "] " << k.name.substr(0, 40) << (k.name.size() > 40 ? "..." : "");
    // False for the cases that promise no keys and for only_another_section, whose highscore
    // stands under other.
    const bool has_sentinel = std::any_of(c.kept.begin(), c.kept.end(), [](const Key& k) {
        return k.section == "save1" && k.name == "world 6 highscore";
    });
    if (has_sentinel) {
        // The default of -1 makes a missing key fail as well as a changed one. quoted_and_spaced
        // writes the number with blanks around it and must still read 4321.
        EXPECT_EQ(stored.store.read_real("save1", "world 6 highscore", -1), 4321) << "a key no one writes";
    }
    stored.store.close();
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Saves, HostileSave, ::testing::ValuesIn(cases()), case_name);

}  // namespace
