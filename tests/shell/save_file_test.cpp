// The save file over the INI store: readers' defaults, counters within one
// access, the only-raised "current level", and the range checks of the keys
// that index tables (the save is outside input).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace {

// Checks how typed reads and writes pass through SaveFile and IniStore to a file held by the
// headless backend. Each test gets its own backend and store, so nothing carries over. The backend
// must stay declared before the store, which is built from it. Tests that look at the stored file
// close their SaveFile first by ending its block, and tests of bad content place the text before
// the first access.
class SaveFileTest : public ::testing::Test {
protected:
    rt::HeadlessBackend backend;
    rt::IniStore store{backend};

    void store_text(const std::string& text) { backend.save_file("gamedata.ini", text); }
};

TEST_F(SaveFileTest, AbsentFileGivesEachReaderItsOwnDefault) {
    SaveFile save(store);
    EXPECT_EQ(save.read(save_key::revives, 5), 5);
    // The second default wins over the first, so the earlier read has left no 5 behind.
    EXPECT_EQ(save.read(save_key::revives, 10), 10);
    EXPECT_EQ(save.read(save_key::gdpr, -1), -1);
    EXPECT_EQ(save.read(tile_key(1), 0), 0);
    EXPECT_EQ(read_player(save), 1);
    EXPECT_EQ(read_language(save), 0);
}

// The block ends the access before the look at the files; a read alone must not create one.
TEST_F(SaveFileTest, DefaultsAreNeverStored) {
    { SaveFile save(store); save.read(save_key::money, 0); }
    EXPECT_FALSE(backend.files().count("gamedata.ini"));
}

TEST_F(SaveFileTest, WritesLandInSectionSave1AndSurviveANewStore) {
    {
        SaveFile save(store);
        save.write(save_key::money, 250);
        save.write(tile_key(6), 2);
    }
    // A second store on the same backend can know the values only from the saved file, so this
    // proves they reached it and not just the first store's memory.
    rt::IniStore fresh(backend);
    SaveFile again(fresh);
    EXPECT_EQ(again.read(save_key::money, 0), 250);
    EXPECT_EQ(again.read("6", 0), 2);
    EXPECT_NE(backend.files().at("gamedata.ini").find("[save1]"), std::string::npos);
}

TEST_F(SaveFileTest, CounterChangesWithinOneAccess) {
    SaveFile save(store);
    EXPECT_EQ(save.add(save_key::money, 1, 0), 1);
    EXPECT_EQ(save.add(save_key::money, 1, 0), 2);
    // With no lives stored, the count starts from the given default: 2 - 1 = 1. A base of 0 would
    // give -1.
    EXPECT_EQ(save.add(save_key::lives, -1, 2), 1);  // the reader's default is the base
    EXPECT_EQ(save.read(save_key::money, 0), 2);
}

TEST_F(SaveFileTest, NestedAccessSeesWhatTheOuterOneWrote) {
    SaveFile outer(store);
    outer.write(save_key::stars, 7);
    {
        SaveFile inner(store);
        EXPECT_EQ(inner.read(save_key::stars, 0), 7);
        inner.write(save_key::stars, 8);
    }
    // Both accesses work on the same store, so the outer one must see the inner 8 and not hold on
    // to its own 7.
    EXPECT_EQ(outer.read(save_key::stars, 0), 8);
}

TEST_F(SaveFileTest, CurrentLevelNeverDecreases) {
    SaveFile save(store);
    // Clearing 3 after 7 leaves 7, and clearing 2 after 12 leaves 12; replaying an early level
    // must not take progress away.
    const int clears[] = {7, 3, 12, 12, 2, 36};
    const int expected[] = {7, 7, 12, 12, 12, 36};
    for (size_t i = 0; i < std::size(clears); ++i) {
        raise_current_level(save, clears[i]);
        EXPECT_EQ(save.read(save_key::current_level, 1), expected[i]);
    }
}

TEST_F(SaveFileTest, CurrentLevelDefaultIsOneForTheRaise) {
    SaveFile save(store);
    raise_current_level(save, 1);
    // The odd default of 99 tells a missing key from a stored 1, which a read with default 1 could
    // not.
    EXPECT_EQ(save.read(save_key::current_level, 99), 99);  // 1 was not above the default: nothing stored
}

// The range is 0 to 3 with both ends included, and 1 is the fallback. The value 1e300 does not fit
// an int, and not-a-number fails every ordered comparison, so the check has to come before any
// conversion to int.
TEST(CheckedIndex, OutOfRangeFractionalOrNotANumberReadsAsTheDefault) {
    struct Case { double value; int expected; };
    const Case cases[] = {
        {0, 0}, {3, 3}, {2.0, 2}, {4, 1}, {-1, 1}, {1.5, 1}, {1e300, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1}, {std::numeric_limits<double>::infinity(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(checked_index(c.value, 1, 0, 3), c.expected) << c.value;
}

TEST_F(SaveFileTest, TableIndexReadersCheckTheirRange) {
    store_text("[save1]\nlanguage=7\nplayer=0\nhat=2.5\nsuit=4\nbullet=abc\njump upgrade=6\nrun upgrade=7\n");
    SaveFile save(store);
    EXPECT_EQ(read_language(save), 0);
    EXPECT_EQ(read_player(save), 1);
    EXPECT_EQ(read_hat(save), k_no_look);
    EXPECT_EQ(read_suit(save), 4);
    EXPECT_EQ(read_bullet(save), 0);
    EXPECT_EQ(read_upgrade(save, save_key::jump_upgrade), 6);
    EXPECT_EQ(read_upgrade(save, save_key::run_upgrade), 0);
}

// A stored hat or suit outside the table is no look at all (empty layers), not
// the plain look that a missing key gives.
TEST_F(SaveFileTest, BadHatOrSuitIsNoLookAndAMissingOneThePlainLook) {
    struct Case { const char* save; int expected; };
    const Case cases[] = {{"", 0}, {"hat=0\nsuit=0\n", 0}, {"hat=3\nsuit=3\n", 3}, {"hat=6\nsuit=5\n", k_no_look},
                          {"hat=-1\nsuit=-1\n", k_no_look}, {"hat=2.5\nsuit=2.5\n", k_no_look},
                          {"hat=abc\nsuit=abc\n", k_no_look}, {"hat=\nsuit=\n", k_no_look}};
    for (const Case& c : cases) {
        store_text(std::string("[save1]\nmoney=1\n") + c.save);
        // A new store for each case, so that no case can be answered from text loaded for an
        // earlier one.
        rt::IniStore fresh{backend};
        SaveFile save(fresh);
        EXPECT_EQ(read_hat(save), c.expected) << c.save;
        EXPECT_EQ(read_suit(save), c.expected) << c.save;
    }
}

TEST_F(SaveFileTest, CorruptFileReadsAsDefaults) {
    // The section header is never closed and the first line has control characters. Reading must
    // go on to the defaults instead of failing.
    store_text("\x01\x02garbage without sections\n=\n[save1\nmoney=12");
    SaveFile save(store);
    EXPECT_EQ(read_player(save), 1);
    EXPECT_EQ(save.read(save_key::lives, 2), 2);
}

}  // namespace
