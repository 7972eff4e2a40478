// INI store: defaults, re-opening, exact numbers, damaged files, odd keys,
// when documents reach storage, and text values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/headless/headless_backend.h"
#include "runtime/ini.h"

namespace {

// Writes and reads ini documents through the store and checks what reaches the backend and when. A
// document is opened, read and changed in memory, and goes to storage at close, at a flush or when
// another file is opened. To see what was really stored, tests open the same file with a second
// store on the same backend, which knows nothing of the first one's memory. Others look at the
// stored text itself or at the number of saves.
constexpr const char* k_file = "gamedata.ini";
constexpr const char* k_section = "save1";

// Compares the bytes because == takes -0.0 and 0.0 for equal, and a lost sign would go unnoticed.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Store on a backend whose "gamedata.ini" already holds `text`.
struct Fixture {
    rt::HeadlessBackend backend;
    rt::IniStore store{backend};
    // No text means that the file does not exist, while an empty text creates an empty file. The
    // store meets these as two different cases.
    explicit Fixture(const char* text = nullptr) {
        if (text) backend.save_file(k_file, text);
    }
};

TEST(IniStore, MissingFileSectionKeyOrNumberReadsTheCallersDefault) {
    struct Case { const char* name; const char* text; const char* section; const char* key; double fallback; };
    // The fallbacks differ from row to row, so no fixed number returned for every failure could
    // pass. The hex, nan and 12abc rows hold text that strtod would accept in full or in part.
    const Case cases[] = {
        {"no file", nullptr, k_section, "money", 7},
        {"empty file", "", k_section, "money", -1},
        {"other section", "[save2]\nmoney=\"5\"\n", k_section, "money", 10},
        {"missing key", "[save1]\nstars=\"5\"\n", k_section, "money", 2},
        {"text value", "[save1]\nmoney=\"lots\"\n", k_section, "money", 3},
        {"empty value", "[save1]\nmoney=\"\"\n", k_section, "money", 4},
        {"hex is not a number", "[save1]\nmoney=\"0x10\"\n", k_section, "money", 5},
        {"nan is not a number", "[save1]\nmoney=\"nan\"\n", k_section, "money", 6},
        {"trailing junk", "[save1]\nmoney=\"12abc\"\n", k_section, "money", 8},
    };
    for (const Case& c : cases) {
        Fixture f(c.text);
        f.store.open(k_file);
        EXPECT_EQ(f.store.read_real(c.section, c.key, c.fallback), c.fallback) << c.name;
        f.store.close();
    }
}

TEST(IniStore, AFileSavedWithAByteOrderMarkKeepsItsProgress) {
    // The same mark in three settings: before a quoted file, before one with unquoted values and
    // CRLF line ends, and alone on its first line.
    const char* texts[] = {
        "\xEF\xBB\xBF[save1]\nmoney=\"250\"\nstars=\"3\"\n",
        "\xEF\xBB\xBF[save1]\r\nmoney=250\r\nstars=3\r\n",
        "\xEF\xBB\xBF\n[save1]\nmoney=\"250\"\nstars=\"3\"\n",
    };
    for (const char* text : texts) {
        Fixture f(text);
        f.store.open(k_file);
        // If the mark stayed attached to [save1], the section would not be recognised and this
        // would read 0.
        EXPECT_EQ(f.store.read_real(k_section, "money", 0), 250) << text;
        f.store.write_real(k_section, "coins", 1);
        f.store.close();
        // The next write keeps the old keys, and the mark is not taken for part of a name.
        const std::string stored = *f.backend.load_file(k_file);
        // The file is written anew in one form, whatever it looked like before: no mark, plain
        // line feeds, quoted values, and the new key after the old ones.
        EXPECT_EQ(stored, "[save1]\nmoney=\"250\"\nstars=\"3\"\ncoins=\"1\"\n") << text;
    }
}

TEST(IniStore, EachReaderKeepsItsOwnDefault) {
    Fixture f;
    f.store.open(k_file);
    EXPECT_EQ(f.store.read_real(k_section, "revives", 5), 5);
    // The first read must not leave its 5 behind as a value, or this reader would get 5 instead of
    // its own 10.
    EXPECT_EQ(f.store.read_real(k_section, "revives", 10), 10);
    f.store.close();
    EXPECT_EQ(f.backend.save_count(), 0) << "defaults are never stored";
}

TEST(IniStore, ReopeningWhileOpenLosesNothing) {
    Fixture f;
    f.store.open(k_file);
    f.store.write_real(k_section, "money", 250);
    // Opening the file that is already open keeps the changes in memory. Reading it again from
    // storage here would lose the 250, which has not been stored yet.
    f.store.open(k_file);  // a second access starts before the first closes
    EXPECT_EQ(f.store.read_real(k_section, "money", 0), 250);
    f.store.write_real(k_section, "stars", 3);
    f.store.close();
    // The document stays usable after the inner close: this write goes into it and is stored by
    // the close that follows.
    f.store.write_real(k_section, "lives", 1);  // the first access goes on writing
    f.store.close();

    rt::IniStore fresh(f.backend);
    fresh.open(k_file);
    EXPECT_EQ(fresh.read_real(k_section, "money", 0), 250);
    EXPECT_EQ(fresh.read_real(k_section, "stars", 0), 3);
    EXPECT_EQ(fresh.read_real(k_section, "lives", 0), 1);
}

TEST(IniStore, OpeningAnotherFileStoresTheFirst) {
    Fixture f;
    f.store.open(k_file);
    f.store.write_real(k_section, "money", 9);
    // There is no close for the first file, so its 9 can reach storage only because opening
    // another one stores it.
    f.store.open("ads.ini");
    f.store.write_string("Ad", "Newest", "x");
    f.store.close();
    rt::IniStore fresh(f.backend);
    fresh.open(k_file);
    EXPECT_EQ(fresh.read_real(k_section, "money", 0), 9);
}

TEST(IniStore, NumbersRoundTripExactlyThroughStorage) {
    // Values that break when too few digits are written or the sign is dropped: negative zero, the
    // smallest subnormal 5e-324, both ends of the range, neighbours of short decimals such as
    // 0.30000000000000004, and the infinities.
    const double values[] = {
        0.1, 1.0 / 3.0, 0.30000000000000004, -0.0, 1e-300, 5e-324, DBL_MIN, DBL_MAX, -DBL_MAX,
        9007199254740993.0, 123456789012345678.0, 1e15, 999999999999999.0, -2.5, 1.2000000000000004,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    };
    Fixture f;
    f.store.open(k_file);
    for (size_t i = 0; i < std::size(values); ++i) f.store.write_real(k_section, std::to_string(i), values[i]);
    f.store.close();

    rt::IniStore fresh(f.backend);
    fresh.open(k_file);
    for (size_t i = 0; i < std::size(values); ++i) {
        // 42 is none of the values, so a number that could not be read back shows up as a
        // mismatch.
        double back = fresh.read_real(k_section, std::to_string(i), 42);
        EXPECT_TRUE(same_bits(back, values[i])) << values[i] << " read back as " << back;
    }
}

TEST(IniStore, WholeNumbersAreStoredWithoutDecimals) {
    // Whole numbers get no decimal point, and fractions only the digits they need: 0.1 stays 0.1
    // and is not drawn out to 0.10000000000000001.
    const std::pair<double, const char*> cases[] = {{250, "250"}, {-3, "-3"}, {0, "0"}, {50000, "50000"},
                                                    {0.5, "0.5"}, {0.1, "0.1"}};
    for (auto [value, text] : cases) EXPECT_EQ(rt::IniStore::format_real(value), text);
}

TEST(IniStore, DamagedFilesNeverCrashAndKeepWhatTheyCan) {
    const char* texts[] = {
        "\x01\x02\xff\xfe garbage",
        "[save1\nmoney=\"5\"",
        "money=\"5\"\n[save1]\nstars=\"2\"",
        "[save1]\nstars=\"2",
        "[save1]\n=\"3\"\nstars\n===\nstars=\"2\"\r\n",
        "[]\n[[[\n]]]\n[save1]\r\nstars=2\r\n",
        "[save1]\nstars=\"1\"\nstars=\"2\"\n",
    };
    for (const char* text : texts) {
        Fixture f(text);
        f.store.open(k_file);
        // Two of the texts do contain a money line, one under a header without its bracket and one
        // before any section. Neither may count as part of save1.
        EXPECT_EQ(f.store.read_real(k_section, "money", -7), -7) << text;
        double stars = f.store.read_real(k_section, "stars", -1);
        // A damaged value may be lost, but not misread. The last text has stars twice, and 1 would
        // fail here, so the later line wins.
        EXPECT_TRUE(stars == 2 || stars == -1) << text;
        f.store.write_real(k_section, "money", 1);  // still writable
        f.store.close();
        rt::IniStore fresh(f.backend);
        fresh.open(k_file);
        EXPECT_EQ(fresh.read_real(k_section, "money", 0), 1) << text;
    }
    // The loop accepts either result for this text. Here it is settled that a missing closing
    // quote does not cost the value.
    Fixture unterminated("[save1]\nstars=\"2");
    unterminated.store.open(k_file);
    EXPECT_EQ(unterminated.store.read_real(k_section, "stars", 0), 2);
}

TEST(IniStore, ArbitraryKeysAndSectionsRoundTrip) {
    // Most of these contain something that has a meaning in an ini file: separators, brackets,
    // comment signs, quotes, a line break, spaces at the ends. Written as they are, they would be
    // cut or taken for another kind of line. The last key is empty and is kept as well.
    const char* keys[] = {"1", "35", "world 1 score", "tutorial 1 best score", " leading", "trailing ",
                          "a=b", "[x]", ";comment", "#hash", "back\\slash", "line\nbreak", "quote\"d", ""};
    Fixture f;
    f.store.open(k_file);
    double v = 1;
    // Each key gets its own number, 1 to 14, so two keys that fell together when stored would show
    // a wrong value when read.
    for (const char* key : keys) f.store.write_real(k_section, key, v++);
    f.store.write_real("odd ] section", "k", 99);
    f.store.close();

    rt::IniStore fresh(f.backend);
    fresh.open(k_file);
    v = 1;
    for (const char* key : keys) EXPECT_EQ(fresh.read_real(k_section, key, 0), v++) << "key [" << key << "]";
    EXPECT_EQ(fresh.read_real("odd ] section", "k", 0), 99);
    // Names are matched whole: world 1 is only the beginning of a stored key and finds nothing.
    EXPECT_EQ(fresh.read_real(k_section, "world 1", 0), 0);
}

TEST(IniStore, StoresOnlyAtCloseAndOnlyWhenChanged) {
    Fixture f;
    f.store.open(k_file);
    f.store.write_real(k_section, "money", 1);
    EXPECT_EQ(f.backend.save_count(), 0) << "nothing stored before the close";
    f.store.close();
    EXPECT_EQ(f.backend.save_count(), 1);

    f.store.open(k_file);
    f.store.read_real(k_section, "money", 0);
    // A change is judged by the value, not by the call, so writing the same 1 again leaves the
    // document unchanged.
    f.store.write_real(k_section, "money", 1);  // same value
    f.store.close();
    EXPECT_EQ(f.backend.save_count(), 1) << "unchanged documents are not stored again";

    f.store.open(k_file);
    f.store.write_real(k_section, "money", 2);
    f.store.flush_all();
    EXPECT_EQ(f.backend.save_count(), 2) << "flush stores a document that is still open";
    EXPECT_NE(f.backend.files().at(k_file).find("money=\"2\""), std::string::npos);
}

TEST(IniStore, RefusedWriteIsRetriedAtTheNextClose) {
    Fixture f;
    // /dev/null is not a directory, so no file can be created below it and the backend has to
    // refuse the save.
    f.backend.set_save_file("/dev/null/impossible/gamedata.ini");
    f.store.open(k_file);
    f.store.write_real(k_section, "money", 5);
    f.store.close();
    EXPECT_EQ(f.backend.save_count(), 0);
    // The refused document can still be read after its close, so the game goes on with the value
    // it wrote.
    EXPECT_EQ(f.store.read_real(k_section, "money", 0), 5) << "kept in memory";

    f.backend.set_save_file(testing::TempDir() + "/ini_retry.ini");
    f.store.open(k_file);
    // Nothing was written since the reopening, so this save can only be the earlier change, still
    // waiting. It also shows that opening the file did not replace the kept document with one from
    // storage.
    f.store.close();
    EXPECT_EQ(f.backend.save_count(), 1);
}

TEST(IniStore, TextValuesForTheHouseAdFile) {
    Fixture f;
    EXPECT_FALSE(f.store.file_exists("ads.ini"));
    f.store.open("ads.ini");
    // The key did not exist before, so even an empty text is a change and gets the file stored.
    f.store.write_string("Ad", "Newest", "");
    f.store.close();
    EXPECT_TRUE(f.store.file_exists("ads.ini")) << "writing an empty text creates the file";

    rt::IniStore fresh(f.backend);
    fresh.open("ads.ini");
    // A key that holds an empty text is different from a missing one: only the missing key gives
    // the default.
    EXPECT_EQ(fresh.read_string("Ad", "Newest", "default"), "");
    EXPECT_EQ(fresh.read_string("Ad", "Missing", "default"), "default");
    // Contains a quote, a backslash, a line break, an equals sign and brackets, all of which must
    // come back unchanged from storage.
    const std::string awkward = "say \"hi\"\\\nnext line = [x]";
    fresh.write_string("Ad", "Newest", awkward);
    EXPECT_EQ(fresh.read_real("Ad", "Newest", -1), -1) << "a text is not a number";
    fresh.close();

    rt::IniStore third(f.backend);
    third.open("ads.ini");
    EXPECT_EQ(third.read_string("Ad", "Newest", ""), awkward);
}

TEST(IniStore, ParseRealAcceptsOnlyPlainNumbers) {
    // Spaces around the number are allowed, but the rest must be a number to its end. Since
    // infinities are written to storage, inf has to be readable, while nan is refused and leaves
    // the caller with its default.
    const std::pair<const char*, bool> cases[] = {
        {"12", true}, {"-0.5", true}, {"+3", true}, {"1e-5", true}, {" 7 ", true}, {"inf", true},
        {".5", true}, {"", false}, {"0x1A", false}, {"nan", false}, {"1,5", false}, {"e5", false},
        {"5 apples", false}, {"-", false},
    };
    for (auto [text, ok] : cases) {
        double v = 0;
        EXPECT_EQ(rt::IniStore::parse_real(text, v), ok) << "[" << text << "]";
    }
}

}  // namespace
